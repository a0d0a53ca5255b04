/*
 * Drives OpenAL through one device and one context that each object owns. The two static openers
 * create both and hand them to the private constructor, which makes the context current and sets
 * up the listener. Later calls that reach OpenAL go through MakeCurrent first, because al
 * functions act on whichever context is current. Buffer and source ids are OpenAL's own names,
 * with 0 for none, and the lists of them let the destructor release what is left.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

namespace {

// Extension functions are looked up by name at run time. The result is null when the driver lacks
// the function, so callers test it before the call.
template <class F>
F AlcFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

void ConfigureListener() {
  alDopplerFactor(0);
  alListener3f(AL_POSITION, 0, 0, 0);
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenDevice(const std::string& deviceName) {
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    // No object owns the device yet, so a failed context must close it here or it would stay open.
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context, false));
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto openLoopback = AlcFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  if (!openLoopback) return nullptr;
  ALCdevice* device = openLoopback(nullptr);
  if (!device) return nullptr;
  // Attribute and value pairs, ended by the 0. Stereo float is fixed here because Render sizes its
  // buffer as two floats per frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context, true));
}

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {
  MakeCurrent();
  ConfigureListener();
}

// The order matters: OpenAL refuses to delete a buffer that a source still holds, so sources go
// first. The context is released from being current before it is destroyed, and the device closes
// last because the context lives on it.
OpenAlAudioBackend::~OpenAlAudioBackend() {
  MakeCurrent();
  for (AudioSourceId source : sources_) alDeleteSources(1, &source);
  for (AudioBufferId buffer : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Tests may hold a loopback device beside another; each call works on its own context.
void OpenAlAudioBackend::MakeCurrent() const {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

AudioBufferId OpenAlAudioBackend::CreateBuffer(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return 0;
  MakeCurrent();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // The size is in bytes, two per 16-bit sample. OpenAL copies the samples during this call, so
  // the clip need not be kept afterwards.
  alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * 2),
               clip->sampleRate);
  // OpenAL holds the first error until it is read, so one check covers both creating and filling
  // the buffer. On failure the name is deleted and never enters the list.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.push_back(buffer);
  return buffer;
}

AudioSourceId OpenAlAudioBackend::CreateSource() {
  MakeCurrent();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  sources_.push_back(source);
  return source;
}

void OpenAlAudioBackend::DestroySource(AudioSourceId source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  // An id that is not in the list, such as 0 or one already destroyed, is ignored.
  if (it == sources_.end()) return;
  MakeCurrent();
  alDeleteSources(1, &source);
  sources_.erase(it);
}

void OpenAlAudioBackend::Play(AudioSourceId source, AudioBufferId buffer) {
  if (source == 0 || buffer == 0) return;
  MakeCurrent();
  // OpenAL rejects a new buffer on a source that is playing or paused, so the source stops first.
  // Playing a busy source therefore restarts it from the beginning.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcePlay(source);
}

void OpenAlAudioBackend::Stop(AudioSourceId source) {
  if (source == 0) return;
  MakeCurrent();
  alSourceStop(source);
}

void OpenAlAudioBackend::SetGain(AudioSourceId source, float gain) {
  if (source == 0) return;
  MakeCurrent();
  // OpenAL accepts no negative gain, so anything below zero becomes silence.
  alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
}

void OpenAlAudioBackend::SetPitch(AudioSourceId source, float pitch) {
  if (source == 0) return;
  MakeCurrent();
  // OpenAL takes only positive pitches; a pitch of zero or less holds the sound nearly still.
  alSourcef(source, AL_PITCH, std::max(pitch, 0.0001f));
}

void OpenAlAudioBackend::SetLoop(AudioSourceId source, bool loop) {
  if (source == 0) return;
  MakeCurrent();
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudioBackend::IsPlaying(AudioSourceId source) const {
  if (source == 0) return false;
  MakeCurrent();
  // The starting value is the answer if the query fails and writes nothing. A paused source also
  // counts as not playing.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

std::vector<float> OpenAlAudioBackend::Render(int frames) {
  // The buffer starts as silence: 480 frames give 960 zeros. A device that is not loopback returns
  // those zeros, and a count of zero or less returns an empty vector.
  std::vector<float> samples(static_cast<size_t>(std::max(frames, 0)) * 2);
  if (!loopback_ || frames <= 0) return samples;
  auto render = AlcFunction<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
  if (render) render(device_, samples.data(), frames);
  return samples;
}

}  // namespace engine
