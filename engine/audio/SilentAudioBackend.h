#pragma once
// Plays nothing, but keeps time as a device would: a clip ends after its length divided by its
// pitch of real time, a looping one never does. Headless runs use it, so they repeat exactly and
// still see sources busy and free. Each start is logged, so a headless run shows what it played.

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  AudioBufferId CreateBuffer(std::shared_ptr<const AudioClip> clip) override;
  AudioSourceId CreateSource() override;
  void DestroySource(AudioSourceId source) override;
  void Play(AudioSourceId source, AudioBufferId buffer) override;
  void Stop(AudioSourceId source) override;
  void SetGain(AudioSourceId source, float gain) override;
  void SetPitch(AudioSourceId source, float pitch) override;
  void SetLoop(AudioSourceId source, bool loop) override;
  bool IsPlaying(AudioSourceId source) const override;
  void Update(double realtime) override;

 protected:
  struct SourceState {
    AudioBufferId buffer = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool playing = false;
    double position = 0;  // seconds into the clip
  };
  const SourceState* Find(AudioSourceId source) const;
  const AudioClip* ClipOf(AudioBufferId buffer) const;
  double now() const { return now_; }

 private:
  SourceState* FindMutable(AudioSourceId source);

  std::vector<std::shared_ptr<const AudioClip>> buffers_;  // id = index + 1
  std::unordered_map<AudioSourceId, SourceState> sources_;
  AudioSourceId nextSource_ = 1;
  double now_ = 0;
};

}  // namespace engine
