/*
 * Adds a log of starts on top of the silent backend, which still does the work and holds the state
 * both methods read.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::Play(AudioSourceId source, AudioBufferId buffer) {
  SilentAudioBackend::Play(source, buffer);
  const SourceState* state = Find(source);
  const AudioClip* clip = ClipOf(buffer);
  // An unknown source or buffer records nothing, just as the base class starts nothing.
  if (!state || !clip) return;
  starts_.push_back({now(), source, clip->name, state->gain, state->pitch, state->loop});
}

RecordingAudioBackend::Settings RecordingAudioBackend::SettingsOf(AudioSourceId source) const {
  const SourceState* state = Find(source);
  // An unknown source gives an empty name, zeros and false.
  if (!state) return {};
  const AudioClip* clip = ClipOf(state->buffer);
  return {clip ? clip->name : std::string(), state->gain, state->pitch, state->loop, IsPlaying(source)};
}

}  // namespace engine
