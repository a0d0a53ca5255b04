#pragma once
// A scene object's voice: one clip at a time, with volume, pitch and looping, playing into a
// mixer group. Without an audio system (tests of other things) it stays silent and never plays.

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
  COMPONENT_TYPE(AudioSource)

 public:
  void SetClip(std::shared_ptr<const LoadedClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<const LoadedClip>& clip() const { return clip_; }

  // Starts the clip from its beginning; nothing without a clip.
  void Play();
  void Stop();
  bool IsPlaying() const;

  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // A group of the audio system's mixer; −1 plays at full volume.
  void SetOutputGroup(int group);

  AudioSourceId id() const { return id_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const LoadedClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  int group_ = -1;
  AudioSourceId id_ = 0;
};

}  // namespace engine
