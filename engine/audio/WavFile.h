#pragma once
// The RIFF WAVE format of our clips: uncompressed 16-bit PCM, mono or stereo (stereo is mixed
// down to mono, since every source plays at the listener). Reading checks every size against the
// bytes it has; a damaged file gives an error text, never a partial clip.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The clip, or why the bytes are not one.
std::variant<AudioClip, std::string> ReadWav(std::span<const uint8_t> bytes, std::string name);
// Mono 16-bit PCM.
std::vector<uint8_t> WriteWav(const AudioClip& clip);

}  // namespace engine
