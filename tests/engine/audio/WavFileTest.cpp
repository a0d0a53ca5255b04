/*
 * Checks WAV reading against bytes that WriteWav() produced, first untouched and then patched in
 * place. ReadWav() returns either a clip or an error text, and the tests look at which of the two
 * they got. The patches use fixed offsets, so they rely on the writer putting a 16-byte format
 * chunk at 12 and the data chunk at 36.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::AudioClip;

// 100 samples from -15000 to 14700 in steps of 300. All are even, so halving them in the stereo
// test leaves no rounding.
AudioClip Ramp() {
  AudioClip clip;
  clip.name = "ramp";
  clip.sampleRate = 22050;
  for (int i = 0; i < 100; ++i) clip.samples.push_back(static_cast<int16_t>(i * 300 - 15000));
  return clip;
}

// WAV numbers are little-endian: the low byte goes first. The bytes must already exist, as nothing
// is appended.
void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(WavFile, WrittenClipsReadBackSampleForSample) {
  AudioClip clip = Ramp();
  auto result = engine::ReadWav(engine::WriteWav(clip), "ramp");
  // The error text is fetched only when the assertion fails; on success the variant holds a clip
  // and std::get would throw.
  ASSERT_TRUE(std::holds_alternative<AudioClip>(result)) << std::get<std::string>(result);
  const auto& read = std::get<AudioClip>(result);
  EXPECT_EQ(read.sampleRate, 22050);
  EXPECT_EQ(read.samples, clip.samples);
  EXPECT_NEAR(read.LengthSeconds(), 100.0 / 22050, 1e-9);
}

TEST(WavFile, StereoIsMixedDownAndUnknownChunksAreSkipped) {
  AudioClip mono = Ramp();
  std::vector<uint8_t> bytes = engine::WriteWav(mono);
  // Rewrite as stereo: left = the ramp, right = silence; insert a "LIST" chunk of odd size before the data.
  std::vector<uint8_t> stereo(bytes.begin(), bytes.begin() + 36);
  // Channel count at 22, bytes per second at 28 and bytes per frame at 32; a stereo frame takes 2
  // channels * 2 bytes = 4.
  PutU16(stereo, 22, 2);
  PutU32(stereo, 28, 22050 * 4);
  PutU16(stereo, 32, 4);
  // The size says 3, but RIFF pads chunks to an even length, so a reader has to step over 4 bytes
  // to land on the data chunk.
  const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  stereo.insert(stereo.end(), std::begin(list), std::end(list));
  const uint8_t dataHeader[] = {'d', 'a', 't', 'a', 0, 0, 0, 0};
  stereo.insert(stereo.end(), std::begin(dataHeader), std::end(dataHeader));
  PutU32(stereo, stereo.size() - 4, static_cast<uint32_t>(mono.samples.size() * 4));
  for (int16_t sample : mono.samples) {
    stereo.push_back(static_cast<uint8_t>(sample));
    stereo.push_back(static_cast<uint8_t>(static_cast<uint16_t>(sample) >> 8));
    stereo.push_back(0);
    stereo.push_back(0);
  }
  auto result = engine::ReadWav(stereo, "stereo");
  ASSERT_TRUE(std::holds_alternative<AudioClip>(result)) << std::get<std::string>(result);
  const auto& read = std::get<AudioClip>(result);
  ASSERT_EQ(read.samples.size(), mono.samples.size());
  // Averaging with a silent right channel halves the left: -15000 becomes -7500.
  EXPECT_EQ(read.samples[0], mono.samples[0] / 2);
  EXPECT_EQ(read.samples[99], mono.samples[99] / 2);
}

struct Damage {
  const char* name;
  void (*apply)(std::vector<uint8_t>&);
};
// Makes GoogleTest print the case's name in place of the struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedWav : public testing::TestWithParam<Damage> {};

TEST_P(DamagedWav, GivesAnErrorAndNoClip) {
  std::vector<uint8_t> bytes = engine::WriteWav(Ramp());
  GetParam().apply(bytes);
  auto result = engine::ReadWav(bytes, "damaged");
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_FALSE(std::get<std::string>(result).empty());
}

// Each case spoils one thing in an otherwise valid file. The huge data size also catches 32-bit
// sums that wrap: 44 + 0xFFFFFFF0 would come out as 28 and seem to fit. Renaming the format chunk
// leaves the reader at the data with no format known.
INSTANTIATE_TEST_SUITE_P(
    Wav, DamagedWav,
    testing::Values(Damage{"Empty", [](auto& b) { b.clear(); }},
                    Damage{"NotRiff", [](auto& b) { b[0] = 'X'; }},
                    Damage{"TruncatedHeader", [](auto& b) { b.resize(30); }},
                    Damage{"DataSizePastTheEnd", [](auto& b) { PutU32(b, 40, 0xFFFFFFF0u); }},
                    Damage{"FormatSizePastTheEnd", [](auto& b) { PutU32(b, 16, 0x7FFFFFFFu); }},
                    Damage{"EightBit", [](auto& b) { PutU16(b, 34, 8); }},
                    Damage{"Compressed", [](auto& b) { PutU16(b, 20, 3); }},
                    Damage{"SixChannels", [](auto& b) { PutU16(b, 22, 6); }},
                    Damage{"NoSampleRate", [](auto& b) { PutU32(b, 24, 0); }},
                    Damage{"NoDataChunk", [](auto& b) { std::memcpy(b.data() + 36, "junk", 4); }},
                    Damage{"DataBeforeFormat", [](auto& b) { std::memcpy(b.data() + 12, "abcd", 4); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
