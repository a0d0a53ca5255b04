// Damaged "roulette.bin" files, byte for byte: each reads to a defined state with the fault
// logged, and a huge count of won sectors ends at the bytes the file holds.

#include <algorithm>

#include "tests/metagame/roulette/RouletteFixture.h"

namespace {

using H = RouletteFixture;

Bytes Append(Bytes bytes, std::initializer_list<int32_t> values) {
  for (int32_t value : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  return bytes;
}
Bytes Cut(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}
// The header of an image whose count of won sectors is `count`, without the sectors.
Bytes Header(int64_t ticks, int32_t cycles, int32_t count) {
  Bytes bytes = H::Image(ticks, cycles, {});
  return Append(Cut(bytes, bytes.size() - 4), {count});
}

struct FileCase {
  std::string name;
  Bytes file;
  int64_t nextTime;
  int32_t waitCycleCount;
  std::vector<int32_t> used;
  std::string error;  // empty: none logged
};

class RouletteFile : public RouletteFixture, public ::testing::WithParamInterface<FileCase> {};

// Read with Load alone, so a ready timer does not empty the list before it is seen.
TEST_P(RouletteFile, ReadsToADefinedState) {
  const FileCase& c = GetParam();
  Start();
  PutFile(Roulette::SAVE_FILE_NAME, c.file);
  log_.Clear();
  roulette_->Load();
  EXPECT_EQ(roulette_->NextTime(), c.nextTime);
  EXPECT_EQ(roulette_->WaitCycleCount(), c.waitCycleCount);
  EXPECT_EQ(roulette_->GetUsedRewards(), c.used);
  std::vector<std::string> errors = log_.Texts(engine::LogLevel::Error);
  if (c.error.empty())
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  else
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(c.error) != e.npos; }))
        << ::testing::PrintToString(errors);
}

const int64_t LATER = H::T0 + H::HOUR;

INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteFile,
    ::testing::Values(
        FileCase{"Whole", H::Image(LATER, 7, {4, 0}), LATER, 7, {4, 0}, ""},
        FileCase{"CutInsideTheTicksIsReady", Cut(H::Image(LATER, 7, {4}), 7), 0, 0, {}, "read"},
        FileCase{"CutInsideTheListKeepsWholeEntries", Cut(H::Image(LATER, 7, {4, 0, 6}), 29), LATER, 7, {4, 0},
                 "holds 2 of 3 won sectors"},
        FileCase{"AHugeCountEndsAtTheBytesLeft", Append(Header(LATER, 7, 0x7fffffff), {5, 1}), LATER, 7, {5, 1},
                 "holds 2 of 2147483647 won sectors"},
        FileCase{"ANegativeCountIsNone", Append(Header(LATER, 7, -3), {5}), LATER, 7, {}, ""},
        FileCase{"SectorsOffTheWheelAndRepeatsAreDropped", H::Image(LATER, 7, {3, 9, -1, 3, 7}), LATER, 7, {3, 7},
                 "listed twice"},
        FileCase{"TicksPastTheYear9999AreReady", H::Image(INT64_MAX, 7, {2}), 0, 7, {2}, "outside the years 1 to 9999"},
        FileCase{"NegativeTicksAreReady", H::Image(-1, 7, {}), 0, 7, {}, "outside the years 1 to 9999"},
        FileCase{"TheLastTickOfTheYear9999Stands", H::Image(Roulette::MAX_TICKS, 7, {}), Roulette::MAX_TICKS, 7, {},
                 ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST_F(RouletteFixture, ADamagedFileIsRewrittenWholeAtTheNextWrite) {
  PutFile(Roulette::SAVE_FILE_NAME, Append(Header(T0 + HOUR, 2, 1000), {6, 6, 12}));
  Start();
  roulette_->OnSelected(1);
  EXPECT_EQ(Stored(), Image(T0 + HOUR, 2, {6, 1}));
}

}  // namespace
