/*
 * Checks the binary form of the notification save by passing raw bytes through a GameSave and
 * comparing the NotificationSave that comes out. The bytes come from a stored sample, from a fresh
 * Write, or from the sample with damage put in. Local times depend on the static zone hook of
 * LocalDateTime, so each test sets an offset before it reads or writes, and TearDown removes it.
 */
#include "services/notifications/NotificationSave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "kernel/sessions/LocalDateTime.h"
#include "services/notifications/PackedDate.h"
#include "tests/kernel/save/SaveFixture.h"

namespace {
constexpr int64_t HOUR = 3600 * LocalDateTime::TICKS_PER_SECOND;

int64_t At(int month, int day, int hour, int minute = 0) {
  return LocalDateTime::FromDate(2026, month, day, hour, minute, 0);
}

// A file that cannot be opened gives empty bytes rather than an error, which is why the first test
// asserts that the sample is not empty.
Bytes HandMadeFile() {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/notifications/notifications-v1.bin", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

class NotificationSaveTest : public SaveFixture {
 protected:
  // The zone is static state and would otherwise carry its offset into later tests in the same
  // process.
  void TearDown() override {
    LocalDateTime::SetZone(nullptr);
    SaveFixture::TearDown();
  }
  static void SetOffset(int64_t hours) {
    LocalDateTime::SetZone([hours](int64_t) { return hours * HOUR; });
  }
  // Goes through a real file, so loading is covered as well as parsing.
  static NotificationSave ReadBytes(const Bytes& bytes) {
    PutFile(NotificationSave::SAVE_FILE_NAME, bytes);
    GameSave save(GameSave::Type::READ, -1);
    save.Load(NotificationSave::SAVE_FILE_NAME);
    NotificationSave state;
    state.Read(save);
    return state;
  }
};

TEST_F(NotificationSaveTest, AHandMadeFileIsReadAndRewrittenByteForByte) {
  SetOffset(0);
  Bytes file = HandMadeFile();
  ASSERT_FALSE(file.empty());
  NotificationSave state = ReadBytes(file);
  EXPECT_TRUE(state.authorizationRequested && state.authorizationFirstTimeAnalyticsSent && state.authorized);
  ASSERT_EQ(state.notifications.size(), 2u);
  EXPECT_EQ(state.notifications[0].type, NotificationType::CUSTOM);
  EXPECT_EQ(state.notifications[0].id, 7741);
  EXPECT_EQ(state.notifications[0].dateTime, At(5, 3, 9, 30));
  EXPECT_EQ(state.notifications[1].contextId, "DailyHotSpot_d1h21");
  EXPECT_EQ(state.notifications[1].contentId, "4");
  EXPECT_EQ(state.sessionStarts, (std::vector<int64_t>{At(5, 1, 7, 15), At(5, 2, 18, 40)}));
  EXPECT_EQ(state.contentIndex, 5);
  EXPECT_EQ(state.contentSeed, 987654321);

  // Writing the state back must give the same bytes, which also covers stored fields that have no
  // expectation of their own above.
  GameSave out(GameSave::Type::WRITE, NotificationSave::SAVE_FILE_VERSION);
  state.Write(out);
  EXPECT_EQ(out.data(), file);
}

TEST_F(NotificationSaveTest, StoredInstantsSurviveAZoneChange) {
  SetOffset(2);
  NotificationSave state;
  state.notifications.push_back({NotificationType::CUSTOM, 1, At(5, 3, 12), "roulette", "roulette"});
  state.sessionStarts = {At(5, 1, 8)};
  GameSave out(GameSave::Type::WRITE, NotificationSave::SAVE_FILE_VERSION);
  state.Write(out);
  SetOffset(-5);
  NotificationSave read = ReadBytes(out.data());
  ASSERT_EQ(read.notifications.size(), 1u);
  EXPECT_EQ(read.notifications[0].dateTime, At(5, 3, 5));  // 10:00 UTC either way
  // The session start makes the same trip: 08:00 at +2 is 06:00 UTC, which is 01:00 at -5.
  EXPECT_EQ(read.sessionStarts, (std::vector<int64_t>{At(5, 1, 1)}));
}

TEST_F(NotificationSaveTest, PlainTicksReadUnchangedAndOutOfRangeDatesReadAsZero) {
  // An offset of three hours makes a conversion visible: 12:00 becomes 15:00 where the top bit
  // marks the value as an instant to be made local, and stays 12:00 where it is not set.
  SetOffset(3);
  struct Case {
    uint64_t packed;
    int64_t local;
  };
  const Case cases[] = {
      {static_cast<uint64_t>(At(5, 3, 12)), At(5, 3, 12)},                          // unspecified kind
      {static_cast<uint64_t>(At(5, 3, 12)) | (uint64_t{1} << 62), At(5, 3, 12)},     // UTC kind, masked
      {(uint64_t{1} << 63) | static_cast<uint64_t>(At(5, 3, 12)), At(5, 3, 15)},    // local mark
      {(uint64_t{1} << 63) | static_cast<uint64_t>(LocalDateTime::FromDate(10000, 1, 1)), 0},
      {(uint64_t{1} << 62) - 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PackedDate::Unpack(static_cast<int64_t>(c.packed)), c.local) << c.packed;
}

TEST_F(NotificationSaveTest, DamagedCountsAreCutToTheBytesLeft) {
  SetOffset(0);
  constexpr size_t COUNT_OFFSET = 7;  // n follows the version and the three flags
  for (int32_t count : {0x7fffffff, -3, 3}) {
    Bytes file = HandMadeFile();
    // Overwrites the count low byte first, so -3 becomes fd ff ff ff. A count of 3 is one more
    // than the sample's two records, so it looks plausible and is still wrong.
    for (size_t i = 0; i < 4; ++i)
      file[COUNT_OFFSET + i] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i));
    NotificationSave state = ReadBytes(file);
    EXPECT_LE(state.notifications.size(), file.size() / 18) << count;
    EXPECT_LE(state.sessionStarts.size(), file.size() / 8) << count;
  }
  // A truncated file keeps what it holds and falls back for the rest.
  Bytes file = HandMadeFile();
  file.resize(40);
  NotificationSave state = ReadBytes(file);
  EXPECT_TRUE(state.authorized);
  EXPECT_EQ(state.contentSeed, 0);
}
}  // namespace
