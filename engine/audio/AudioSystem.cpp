/*
 * Connects sources and clips to a backend: it caches clips by asset path, remembers each source's
 * volume and group, and sends the backend one gain made from both. A hook in the Input phase
 * passes the real time to the backend in each frame. A change of volume, group or mixer parameter
 * ends in ApplyGain, so the backend's gain follows the stored values.
 */
#include "engine/audio/AudioSystem.h"

#include <cstdint>

#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

std::unique_ptr<AudioBackend> AudioSystem::OpenBackend(bool headless, const std::string& deviceName) {
  if (headless) return std::make_unique<SilentAudioBackend>();
  // A device that can't be opened falls back to the silent backend, so callers get a backend
  // either way.
  if (auto device = OpenAlAudioBackend::OpenDevice(deviceName)) return device;
  Log::Warning("No audio device could be opened: the game plays without sound");
  return std::make_unique<SilentAudioBackend>();
}

AudioSystem& AudioSystem::Install(Engine& engine, std::unique_ptr<AudioBackend> backend) {
  return engine.AddModule(std::unique_ptr<AudioSystem>(new AudioSystem(engine, std::move(backend))));
}

AudioSystem* AudioSystem::Get() { return Engine::Exists() ? Engine::Get().GetModule<AudioSystem>() : nullptr; }

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
  // Gives the backend the current time before the first frame's hook has run.
  backend_->Update(engine_.clock().realtime());
  hook_ = engine_.AddHook(FramePhase::Input, [this] { backend_->Update(engine_.clock().realtime()); });
}

// The hook captures this object, so it must not outlive it.
AudioSystem::~AudioSystem() { engine_.RemoveHook(hook_); }

std::shared_ptr<const LoadedClip> AudioSystem::LoadClip(const std::string& assetPath) {
  // The entry found may be null, for a clip that failed before.
  if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
  std::shared_ptr<const LoadedClip> loaded;
  std::string error = "cannot be read";
  if (auto bytes = Paths::ReadFile(Paths::Asset(assetPath))) {
    auto span = std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    auto result = ReadWav(span, assetPath);
    if (auto* clip = std::get_if<AudioClip>(&result)) {
      // The backend and the LoadedClip are given the same shared samples.
      auto data = std::make_shared<const AudioClip>(std::move(*clip));
      AudioBufferId buffer = backend_->CreateBuffer(data);
      if (buffer != 0) loaded = std::make_shared<const LoadedClip>(LoadedClip{data, buffer});
      else error = "was refused by the audio device";
    } else {
      error = std::get<std::string>(result);
    }
  }
  if (!loaded) Log::Error("Audio clip " + assetPath + ": " + error);
  // Failures are stored too, so a bad path is read and logged once and gives null from then on.
  clips_[assetPath] = loaded;
  return loaded;
}

AudioSourceId AudioSystem::CreateSource() {
  AudioSourceId source = backend_->CreateSource();
  // Only sources with a real id are tracked; the volume and group setters ignore others.
  if (source != 0) sources_[source] = {};
  return source;
}

void AudioSystem::DestroySource(AudioSourceId source) {
  sources_.erase(source);
  backend_->DestroySource(source);
}

void AudioSystem::SetSourceVolume(AudioSourceId source, float volume) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  it->second.volume = volume;
  ApplyGain(source);
}

void AudioSystem::SetSourceGroup(AudioSourceId source, int group) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  it->second.group = group;
  ApplyGain(source);
}

void AudioSystem::SetMixerFloat(std::string_view parameter, float decibels) {
  if (!mixer_.SetFloat(parameter, decibels)) return;
  // Recomputes every source, whichever group it plays into, since the groups behind the parameter
  // aren't reported back.
  for (const auto& [source, mix] : sources_) ApplyGain(source);
}

void AudioSystem::ApplyGain(AudioSourceId source) {
  // The source must be tracked, as `at` throws otherwise; the callers look it up first or walk the
  // map itself.
  const SourceMix& mix = sources_.at(source);
  // A volume of 0.5 in a group at −20 dB gives 0.5 x 0.1 = 0.05.
  backend_->SetGain(source, mix.volume * mixer_.Gain(mix.group));
}

}  // namespace engine
