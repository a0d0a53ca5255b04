/*
 * Checks the decoder of compressed level files against the encoder of the level tools. Intact
 * files must decode to the bytes that went in. The parameterized test encodes a sample, damages
 * the result in one way and expects a refusal whose text names the cause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/level/LzmaAlone.h"
#include "tools/levelgen/core/LzmaAloneEncoder.h"

using ::testing::HasSubstr;

namespace {

std::vector<uint8_t> Sample() {
  std::vector<uint8_t> data;
  // A fixed formula, so each run encodes the same 5000 bytes and the damage below hits the same
  // file.
  for (int i = 0; i < 5000; ++i) data.push_back(static_cast<uint8_t>((i * 7) ^ (i >> 3)));
  return data;
}

std::vector<uint8_t> Encode(const std::vector<uint8_t>& data) {
  std::string error;
  auto encoded = levelgen::EncodeLzmaAlone(data, error);
  EXPECT_TRUE(encoded) << error;
  return encoded.value_or(std::vector<uint8_t>{});
}

TEST(LzmaAlone, RoundTripsAndCarriesTheSizeInItsHeader) {
  std::vector<uint8_t> data = Sample();
  std::vector<uint8_t> file = Encode(data);
  ASSERT_GE(file.size(), 13u);
  uint64_t declared = 0;
  // The header has one properties byte, four bytes of dictionary size and eight of unpacked size,
  // lowest byte first, so the size starts at offset 5.
  for (int i = 0; i < 8; ++i) declared |= static_cast<uint64_t>(file[5 + i]) << (8 * i);
  EXPECT_EQ(declared, data.size());
  std::string error;
  auto decoded = gameplay::DecodeLzmaAlone(file, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(*decoded, data);
  EXPECT_EQ(Encode(data), file) << "the encoder must be deterministic";
}

TEST(LzmaAlone, EmptyPayloadRoundTrips) {
  std::string error;
  auto decoded = gameplay::DecodeLzmaAlone(Encode({}), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_TRUE(decoded->empty());
}

struct DamageCase {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> damage;
  const char* errorText;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedContainer : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedContainer, IsRefusedWithAReason) {
  std::vector<uint8_t> file = Encode(Sample());
  GetParam().damage(file);
  std::string error;
  EXPECT_FALSE(gameplay::DecodeLzmaAlone(file, error));
  EXPECT_THAT(error, HasSubstr(GetParam().errorText));
}

// Header fields are hit by offset: 12 bytes is one short of the header, byte 4 is the top byte of
// the dictionary size, and byte 12 that of the unpacked size, where 0x01 declares at least 2^56
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedContainer,
    ::testing::Values(
        DamageCase{"ShorterThanTheHeader", [](auto& f) { f.resize(12); }, "too short"},
        DamageCase{"CutInsideTheData", [](auto& f) { f.resize(f.size() / 2); }, "ends early"},
        DamageCase{"HugeDeclaredSize", [](auto& f) { f[12] = 0x01; }, "larger than any level"},
        DamageCase{"BadProperties", [](auto& f) { f[0] = 0xFF; }, "LZMA-alone"},
        DamageCase{"HugeDictionary", [](auto& f) { f[4] = 0x7F; }, "dictionary too large"},
        DamageCase{"DeclaredSizeTooLarge",
                   [](auto& f) {
                     // 5000 is 0x1388, so the low byte goes from 136 to 236 without wrapping and
                     // the header now promises 5100 bytes.
                     f[5] = static_cast<uint8_t>(f[5] + 100);
                   },
                   "corrupt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
