#pragma once
// Sources and buffers of OpenAL Soft. Every source sits at the listener (relative, at the
// origin) with no Doppler effect: the game's sounds are not placed in the world. A loopback
// device renders into memory instead of a sound card, so tests can measure what would be heard.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
 public:
  // The named output device, or the default one when the name is empty; null when none opens.
  static std::unique_ptr<OpenAlAudioBackend> OpenDevice(const std::string& deviceName = {});
  // A device that renders stereo float samples on demand; null without the loopback extension.
  static std::unique_ptr<OpenAlAudioBackend> OpenLoopback(int sampleRate);
  ~OpenAlAudioBackend() override;

  AudioBufferId CreateBuffer(std::shared_ptr<const AudioClip> clip) override;
  AudioSourceId CreateSource() override;
  void DestroySource(AudioSourceId source) override;
  void Play(AudioSourceId source, AudioBufferId buffer) override;
  void Stop(AudioSourceId source) override;
  void SetGain(AudioSourceId source, float gain) override;
  void SetPitch(AudioSourceId source, float pitch) override;
  void SetLoop(AudioSourceId source, bool loop) override;
  bool IsPlaying(AudioSourceId source) const override;

  // Loopback only: the next `frames` stereo frames, interleaved left and right.
  std::vector<float> Render(int frames);

 private:
  OpenAlAudioBackend(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback);
  void MakeCurrent() const;

  ALCdevice_struct* device_;
  ALCcontext_struct* context_;
  bool loopback_;
  std::vector<AudioBufferId> buffers_;
  std::vector<AudioSourceId> sources_;
};

}  // namespace engine
