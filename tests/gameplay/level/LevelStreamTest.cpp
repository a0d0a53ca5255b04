/*
 * Checks that level streams decode to the right layout, that broken ones are refused with a
 * telling message, and that writer and reader agree. Hand-made cases build bytes field by field,
 * pass them through Read, and inspect either the layout or the error text. The later tests turn a
 * LevelLayout into bytes and read these back whole or cut short. A stream has six sections in
 * fixed order, each led by a two-byte count; later sections refer by index to the obstacles of the
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/level/ByteWriter.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LevelUtils.h"

using gameplay::ByteWriter;
using gameplay::LevelLayout;
using gameplay::LevelUtils;
using gameplay::ObstacleColor;
using gameplay::ObstacleType;
using ::testing::HasSubstr;

namespace {

// Hand-made streams, written field by field as the file lays them out.
struct Stream {
  ByteWriter w;
  // The comma operator writes first and then yields *this, so calls can be chained in the order of
  // the fields.
  Stream& U8(uint8_t v) { return w.WriteUInt8(v), *this; }
  Stream& I8(int8_t v) { return w.WriteInt8(v), *this; }
  Stream& U16(uint16_t v) { return w.WriteUInt16(v), *this; }
  Stream& I16(int16_t v) { return w.WriteInt16(v), *this; }
  Stream& Zeros(int count) {
    for (int i = 0; i < count; ++i) U8(0);
    return *this;
  }
  // One group: rotation, scale, type byte, weight, y, then the positions.
  Stream& Group(uint8_t typeByte, std::vector<std::pair<int16_t, int16_t>> positions, int16_t rotationX = 0,
                int16_t scaleX = 100) {
    // A group takes 18 bytes plus four for each position. The numbers are the raw stored values:
    // the default scale of 100 means 1.0 and the y of 50 means 0.5, while the weight of 3 is
    // stored as it is.
    I16(rotationX).I16(0).I16(0).I16(scaleX).I16(100).I16(100).U8(typeByte).U8(3).I16(50);
    U16(static_cast<uint16_t>(positions.size()));
    for (auto [x, z] : positions) I16(x).I16(z);
    return *this;
  }
  std::vector<uint8_t> bytes() const { return w.bytes(); }
};

std::optional<LevelLayout> Read(const std::vector<uint8_t>& bytes, std::string* errorOut = nullptr) {
  std::string error;
  auto layout = gameplay::ReadLevelStream(bytes, error);
  if (errorOut) *errorOut = error;
  return layout;
}

struct StreamCase {
  const char* name;
  // The case lambdas have a deduced return type of plain Stream, so a chain ending in a Stream& is
  // copied out before the stream it refers to is destroyed.
  std::function<Stream()> stream;
  std::function<void(const LevelLayout&)> check;  // null: the stream must be refused
  const char* errorText = "";
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class HandMadeStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(HandMadeStream, DecodesOrIsRefusedWithAReason) {
  std::string error;
  auto layout = Read(GetParam().stream().bytes(), &error);
  if (GetParam().check) {
    ASSERT_TRUE(layout) << error;
    GetParam().check(*layout);
  } else {
    EXPECT_FALSE(layout);
    EXPECT_THAT(error, HasSubstr(GetParam().errorText));
  }
}

// Twelve obstacles in one group, so that index 12 is the "no trigger" value.
Stream TwelveObstacles() {
  std::vector<std::pair<int16_t, int16_t>> positions;
  // Obstacles are numbered 0 to 11 in the order of these positions. Only the groups section is
  // written here, so each case appends the other five, with a zero count for an empty one.
  for (int16_t i = 0; i < 12; ++i) positions.push_back({0, static_cast<int16_t>(i * 100)});
  Stream s;
  s.U16(1).Group(0x02, positions);
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandMadeStream,
    ::testing::Values(
        StreamCase{"TwelveZeroBytesIsAnEmptyLevel", [] { return Stream().Zeros(12); },
                   [](const LevelLayout& l) {
                     EXPECT_TRUE(l.groups.empty());
                     EXPECT_TRUE(l.gemRows.empty());
                     EXPECT_TRUE(l.retainRotationGroups.empty());
                     EXPECT_EQ(l.ObstacleCount(), 0u);
                   }},
        StreamCase{"BytesAfterTheLastSectionAreIgnored", [] { return Stream().Zeros(12).U8(0xFF).U8(0x7F); },
                   [](const LevelLayout& l) { EXPECT_EQ(l.ObstacleCount(), 0u); }},
        StreamCase{"ScaledValuesConvert",
                   [] {
                     Stream s;
                     // Rotation is stored in tenths, so -900 gives -90. Scale, positions, y,
                     // movement and times are in hundredths: 250 gives 2.5 and -450 gives -4.5.
                     // The two zeros leave the gem rows and orientation-keeping groups empty.
                     s.U16(1).Group(0x05, {{-450, 1234}}, -900, 250).U16(0).U16(0);
                     // A moving record with duration 75 and delay 150, no trigger (index 1).
                     s.U16(1).U16(0).U16(1).I16(100).I16(0).I16(-50).I16(75).I8(-2).I16(150);
                     return s.U16(0).U16(0);
                   },
                   [](const LevelLayout& l) {
                     const auto& group = l.groups.at(0);
                     EXPECT_FLOAT_EQ(group.rotation.x, -90.0f);
                     EXPECT_FLOAT_EQ(group.scale.x, 2.5f);
                     EXPECT_FLOAT_EQ(group.y, 0.5f);
                     EXPECT_FLOAT_EQ(group.positions.at(0).x, -4.5f);
                     EXPECT_FLOAT_EQ(group.positions.at(0).y, 12.34f);
                     const auto& move = l.moving.at(0);
                     EXPECT_FLOAT_EQ(move.duration, 0.75f);
                     EXPECT_FLOAT_EQ(move.delay, 1.5f);
                     EXPECT_FLOAT_EQ(move.movement.z, -0.5f);
                     EXPECT_FALSE(LevelUtils::ConvertSbyteToOscillate(move.oscillation));
                   }},
        StreamCase{"TypeByteCarriesTypeAndColour",
                   [] {
                     Stream s;
                     // The top bit of the type byte selects the colour and the rest is the type:
                     // 0x85 is 0x80 + 5, the same sphere as 0x05 in the other colour. 100 is below
                     // 128, so it stays 100.
                     return s.U16(3).Group(0x85, {{0, 0}}).Group(0x05, {{0, 0}}).Group(100, {{0, 0}}).Zeros(10);
                   },
                   [](const LevelLayout& l) {
                     EXPECT_EQ(LevelUtils::ConvertByteToType(l.groups[0].typeByte), ObstacleType::PRIMITIVE_SMALL_SPHERE);
                     EXPECT_EQ(LevelUtils::ConvertByteToColor(l.groups[0].typeByte), ObstacleColor::SECOND);
                     EXPECT_EQ(LevelUtils::ConvertByteToType(l.groups[1].typeByte), ObstacleType::PRIMITIVE_SMALL_SPHERE);
                     EXPECT_EQ(LevelUtils::ConvertByteToColor(l.groups[1].typeByte), ObstacleColor::FIRST);
                     EXPECT_EQ(static_cast<int>(LevelUtils::ConvertByteToType(l.groups[2].typeByte)), 100);
                     EXPECT_EQ(l.groups[0].weight, 3);
                   }},
        StreamCase{"TriggerIndexEqualToTheCountMeansNone",
                   [] { return TwelveObstacles().U16(0).U16(0).U16(0).U16(0).U16(1).U16(11).U16(12); },
                   [](const LevelLayout& l) {
                     // With twelve obstacles, 11 is the last valid obstacle index, but a trigger
                     // may go one further, to 12, for "none". The next two cases step over each
                     // limit: 13 as a trigger and 12 as an obstacle.
                     EXPECT_EQ(l.vanishing.at(0).obstacle, 11);
                     EXPECT_EQ(l.vanishing.at(0).trigger, 12);
                   }},
        StreamCase{"TriggerIndexAboveTheCountIsRefused",
                   [] { return TwelveObstacles().U16(0).U16(0).U16(0).U16(0).U16(1).U16(0).U16(13); }, nullptr,
                   "trigger index 13 out of range (12 obstacles)"},
        StreamCase{"ObstacleIndexEqualToTheCountIsRefused",
                   [] { return TwelveObstacles().U16(0).U16(0).U16(0).U16(0).U16(1).U16(12).U16(12); }, nullptr,
                   "obstacle index 12 out of range"},
        StreamCase{"RotatingRecordWithBadIndexIsRefused",
                   [] {
                     // Obstacle 40 is out of range, while the trigger 12 is valid. The rest of the
                     // record is filled in, so that the refusal comes from the index and not from
                     // a short stream.
                     return TwelveObstacles().U16(0).U16(0).U16(0).U16(1).U16(40).U16(12).Zeros(8).U8(1).I8(-1).U16(0);
                   },
                   nullptr, "rotating obstacles"},
        StreamCase{"RetainGroupMemberOutOfRangeIsRefused",
                   [] { return TwelveObstacles().U16(0).U16(1).U16(1).U16(99).U16(0).U16(0).U16(0); }, nullptr,
                   "orientation-keeping groups"},
        StreamCase{"EmptyGroupKeepsItsPlace",
                   [] {
                     Stream s;
                     // The middle group has no position bytes, so the third follows its count
                     // directly. ObstacleCount adds up positions, not groups: 1 + 0 + 1 = 2.
                     return s.U16(3).Group(0x02, {{0, 0}}).Group(0x02, {}).Group(0x09, {{100, 100}}).Zeros(10);
                   },
                   [](const LevelLayout& l) {
                     ASSERT_EQ(l.groups.size(), 3u);
                     EXPECT_TRUE(l.groups[1].positions.empty());
                     EXPECT_EQ(l.groups[2].typeByte, 0x09);
                     EXPECT_EQ(l.ObstacleCount(), 2u);
                   }},
        StreamCase{"ObstacleInTwoRetainGroupsIsAccepted",
                   [] { return TwelveObstacles().U16(0).U16(2).U16(2).U16(3).U16(4).U16(1).U16(3).Zeros(6); },
                   [](const LevelLayout& l) {
                     ASSERT_EQ(l.retainRotationGroups.size(), 2u);
                     EXPECT_EQ(l.retainRotationGroups[1], std::vector<uint16_t>{3});
                   }},
        StreamCase{"HugeCountInATinyStreamIsRefused", [] { return Stream().U16(0xFFFF).Zeros(20); }, nullptr,
                   "stream ends early: 65535 records announced"}),
    [](const auto& info) { return std::string(info.param.name); });

// One signed byte is read in two ways, and the special value differs: in the table -2 switches
// oscillation off but leaves looping on, while -1 switches looping off but leaves oscillation on.
struct SbyteCase {
  int8_t value;
  bool oscillate;
  int oscillateCount;
  bool doLoop;
  int loopType;
};

TEST(LevelUtilsConversion, SignedBytesGiveRepeatAndLoopSettings) {
  const SbyteCase cases[] = {
      {-2, false, -1, true, -2},  // oscillation -2 moves once
      {-1, true, -1, false, 1},   // oscillation -1 endless; loop -1 plays once
      {0, true, 0, true, 0},
      {2, true, 2, true, 2},  // there and back once; incremental rotation
  };
  for (const SbyteCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    EXPECT_EQ(LevelUtils::ConvertSbyteToOscillate(c.value), c.oscillate);
    EXPECT_EQ(LevelUtils::ConvertSbyteToOscillateCount(c.value), c.oscillateCount);
    EXPECT_EQ(LevelUtils::ConvertSbyteToDoLoop(c.value), c.doLoop);
    EXPECT_EQ(LevelUtils::ConvertSbyteToLoopType(c.value), c.loopType);
  }
}

// A level that fills every section, used to cut the stream at every byte.
LevelLayout EverySection() {
  // The groups hold 2 + 1 obstacles, with indices 0 to 2, so trigger 3 in the moving and vanishing
  // records means none. The rotating record has a real trigger, obstacle 2.
  LevelLayout layout;
  layout.groups.push_back({{0, 45, 0}, {1, 1, 1}, 0x02, 1, 0.5f, {{-1, 2}, {1, 3}}});
  layout.groups.push_back({{0, 0, 0}, {0.5f, 0.5f, 0.5f}, 0x85, 2, 0.25f, {{0, 5}}});
  layout.gemRows.push_back({0.5f, {{0, 8}, {0, 9}}});
  layout.retainRotationGroups.push_back({0, 1});
  layout.moving.push_back({0, 3, {2, 0, 0}, 1.5f, -1, 0.25f});
  layout.rotating.push_back({1, 2, {0, 90, 0}, 2, 7, 0});
  layout.vanishing.push_back({2, 3});
  return layout;
}

std::vector<uint8_t> Write(const LevelLayout& layout) {
  std::string error;
  auto bytes = gameplay::WriteLevelStream(layout, error);
  // A fatal assertion cannot be used in a function that returns a value, so a refusal is recorded
  // here and the caller goes on with an empty vector.
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or(std::vector<uint8_t>{});
}

TEST(LevelStreamRoundTrip, WrittenLayoutReadsBackTheSame) {
  LevelLayout layout = EverySection();
  auto read = Read(Write(layout));
  ASSERT_TRUE(read);
  EXPECT_EQ(Write(*read), Write(layout));
  EXPECT_EQ(read->ObstacleCount(), 3u);
  EXPECT_EQ(read->rotating.at(0).ease, 7);
  EXPECT_FLOAT_EQ(read->moving.at(0).delay, 0.25f);
}

TEST(LevelStreamWriter, RefusesValuesThatDoNotFitTheirField) {
  LevelLayout layout;
  // Positions are stored in hundredths as signed 16-bit values, so 400.0 would need 40000, above
  // the limit of 32767.
  layout.groups.push_back({{0, 0, 0}, {1, 1, 1}, 0x02, 1, 0, {{400.0f, 0}}});
  std::string error;
  EXPECT_FALSE(gameplay::WriteLevelStream(layout, error));
  EXPECT_THAT(error, HasSubstr("does not fit"));
}

TEST(TruncatedLevelStream, FailsAtEveryCutNamingTheSection) {
  LevelLayout full = EverySection();
  std::vector<uint8_t> bytes = Write(full);
  // Where each section starts: the size of the stream with it and all later sections empty,
  // less their two-byte counts.
  const char* sections[] = {"obstacle groups", "gem rows", "orientation-keeping groups",
                            "moving obstacles", "rotating obstacles", "vanishing obstacles"};
  std::vector<size_t> starts;
  for (int k = 0; k < 6; ++k) {
    // Each head drops section k and all later ones, so no record is left pointing into removed
    // groups.
    LevelLayout head = full;
    if (k <= 0) head.groups.clear();
    if (k <= 1) head.gemRows.clear();
    if (k <= 2) head.retainRotationGroups.clear();
    if (k <= 3) head.moving.clear();
    if (k <= 4) head.rotating.clear();
    head.vanishing.clear();
    // For k = 1 the head holds 2 + 26 + 22 bytes of groups and five empty counts, 60 in all.
    // Taking off 2 * 5 gives 50, the offset of the gem row count.
    starts.push_back(Write(head).size() - 2 * (6 - k));
  }
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + cut);
    std::string error;
    ASSERT_FALSE(gameplay::ReadLevelStream(prefix, error)) << "cut at " << cut;
    // Finds the last section that starts at or before the cut. A cut at 49 still falls in the
    // groups; at 50 the groups are complete and the gem row count is missing, so the gem rows must
    // be named.
    int section = 0;
    while (section + 1 < 6 && starts[section + 1] <= cut) ++section;
    EXPECT_THAT(error, HasSubstr(sections[section])) << "cut at " << cut;
    EXPECT_THAT(error, HasSubstr("ends early")) << "cut at " << cut;
  }
  EXPECT_TRUE(Read(bytes));
}

}  // namespace
