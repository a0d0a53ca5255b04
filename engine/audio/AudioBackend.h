#pragma once
// Where sources play: OpenAL Soft on a device, the silent backend of headless runs, or the
// recorder of tests. Ids are the backend's own; a source plays one buffer at a time, at a gain
// that already holds its mixer group's volume.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioBufferId = uint32_t;
using AudioSourceId = uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual AudioBufferId CreateBuffer(std::shared_ptr<const AudioClip> clip) = 0;
  virtual AudioSourceId CreateSource() = 0;
  virtual void DestroySource(AudioSourceId source) = 0;

  // Starts the buffer from its beginning; a playing source is restarted.
  virtual void Play(AudioSourceId source, AudioBufferId buffer) = 0;
  virtual void Stop(AudioSourceId source) = 0;
  virtual void SetGain(AudioSourceId source, float gain) = 0;
  virtual void SetPitch(AudioSourceId source, float pitch) = 0;
  virtual void SetLoop(AudioSourceId source, bool loop) = 0;
  virtual bool IsPlaying(AudioSourceId source) const = 0;

  // Once per frame, with the engine's real time.
  virtual void Update(double /*realtime*/) {}
};

}  // namespace engine
