#pragma once
// The engine's audio: one backend, the mixer, the clips read so far and every live source's
// volume and group. A source's gain at the backend is its volume times its group's gain, set
// again whenever either changes.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/host/Engine.h"

namespace engine {

struct LoadedClip {
  std::shared_ptr<const AudioClip> data;
  AudioBufferId buffer = 0;
};

class AudioSystem : public EngineModule {
 public:
  // Headless: the silent backend, and no device is opened. Otherwise the named (or default)
  // OpenAL device; when none opens, one warning and the silent backend.
  static std::unique_ptr<AudioBackend> OpenBackend(bool headless, const std::string& deviceName = {});
  static AudioSystem& Install(Engine& engine, std::unique_ptr<AudioBackend> backend);
  // The current engine's audio, or null when it has none.
  static AudioSystem* Get();

  ~AudioSystem() override;

  AudioBackend& backend() { return *backend_; }
  AudioMixer& mixer() { return mixer_; }

  // A clip asset, read and handed to the backend once; null (logged once) when it cannot be read.
  std::shared_ptr<const LoadedClip> LoadClip(const std::string& assetPath);

  AudioSourceId CreateSource();
  void DestroySource(AudioSourceId source);
  void SetSourceVolume(AudioSourceId source, float volume);
  void SetSourceGroup(AudioSourceId source, int group);
  void SetMixerFloat(std::string_view parameter, float decibels);

 private:
  AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
  void ApplyGain(AudioSourceId source);

  struct SourceMix {
    float volume = 1;
    int group = -1;
  };
  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  AudioMixer mixer_;
  std::unordered_map<std::string, std::shared_ptr<const LoadedClip>> clips_;
  std::unordered_map<AudioSourceId, SourceMix> sources_;
  int hook_ = 0;
};

}  // namespace engine
