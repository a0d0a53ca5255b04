#pragma once
// The silent backend that also keeps what was asked of it, for tests: every start with the
// source's settings at that moment, and each source's current settings.

#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

class RecordingAudioBackend : public SilentAudioBackend {
 public:
  struct Start {
    double realtime;
    AudioSourceId source;
    std::string clip;
    float gain;
    float pitch;
    bool loop;
  };
  struct Settings {
    std::string clip;
    float gain;
    float pitch;
    bool loop;
    bool playing;
  };

  void Play(AudioSourceId source, AudioBufferId buffer) override;

  const std::vector<Start>& starts() const { return starts_; }
  void ClearStarts() { starts_.clear(); }
  Settings SettingsOf(AudioSourceId source) const;

 private:
  std::vector<Start> starts_;
};

}  // namespace engine
