// Whole headless runs of the game: what the notification manager and the desktop notification
// service leave in the data folder, and what a later start reports after a delivery and a tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"
#include "services/notifications/NotificationSave.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Runs the game as a child process on a private data folder and inspects the files it leaves.
// Tests call Run first, then read the save, the schedule and the analytics, and may rewrite the
// save between two runs to stage what happened in the meantime.
class HeadlessNotificationRunTest : public testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = fs::temp_directory_path() / ("tumbleball-notifications-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
    previousDataDir_ = engine::Paths::DataDir();
    // Points this process at the child's folder as well, so that GameSave finds the child's files
    // by name in ReadSave and WriteSave.
    engine::Paths::SetDataDir(dataDir_);
  }
  void TearDown() override {
    engine::Paths::SetDataDir(previousDataDir_);
    fs::remove_all(dataDir_);
  }

  // The assertion ends only this helper: a failed run is recorded, but the calling test goes on.
  void Run(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames", "300",
                                     "--data-dir", dataDir_.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    ASSERT_EQ(testing_support::RunGame(args), 0);
  }
  std::vector<std::string> Designs() const {
    std::ifstream file(dataDir_ / "analytics.jsonl");
    std::vector<std::string> ids;
    for (std::string line; std::getline(file, line);) {
      // Parsing without exceptions marks a malformed line as discarded, so a line cut short is
      // skipped. A missing file gives an empty list.
      auto record = nlohmann::json::parse(line, nullptr, false);
      if (!record.is_discarded() && record["kind"] == "design") ids.push_back(record["id"]);
    }
    return ids;
  }
  size_t Count(const std::string& id) const {
    auto ids = Designs();
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
  }
  nlohmann::json Schedule() const {
    std::ifstream in(dataDir_ / "notification-schedule.json");
    // A missing or broken file gives a discarded value instead of throwing, so the caller can
    // assert on it.
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Read in this process's zone, which is the child's: both follow TZ.
  static NotificationSave ReadSave(int32_t* version = nullptr) {
    GameSave save(GameSave::Type::READ, -1);
    save.Load(NotificationSave::SAVE_FILE_NAME);
    // Read after Load, so that it is the version stored in the file and not the -1 given to the
    // constructor.
    if (version) *version = save.GetVersion();
    NotificationSave state;
    state.Read(save);
    return state;
  }
  static void WriteSave(const NotificationSave& state) {
    GameSave save(GameSave::Type::WRITE, NotificationSave::SAVE_FILE_VERSION);
    state.Write(save);
    // Straight to the disk: no save queue runs in this process.
    const auto& bytes = save.data();
    std::ofstream(GameSave::PathOf(NotificationSave::SAVE_FILE_NAME), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path dataDir_;
  fs::path previousDataDir_;
};

TEST_F(HeadlessNotificationRunTest, AFirstStartPlansAndALaterStartReportsTheTappedDelivery) {
  Run();
  int32_t version = -1;
  NotificationSave first = ReadSave(&version);
  EXPECT_EQ(version, 1);
  EXPECT_GE(first.contentSeed, 0);
  EXPECT_TRUE(first.authorized);
  ASSERT_FALSE(first.notifications.empty());
  EXPECT_EQ(Count("Notification:Authorization:Authorized"), 1u);

  nlohmann::json schedule = Schedule();
  ASSERT_FALSE(schedule.is_discarded());
  EXPECT_EQ(schedule["channels"][0]["id"], "default");
  // The desktop schedule must hold one pending entry for each notification in the save, since both
  // describe the same plan.
  ASSERT_EQ(schedule["pending"].size(), first.notifications.size());
  for (const auto& pending : schedule["pending"]) {
    EXPECT_EQ(pending["channel"], "default");
    EXPECT_EQ(pending["smallIcon"], "icon_small");
    EXPECT_FALSE(pending["title"].get<std::string>().empty());
    EXPECT_EQ(pending["color"].size(), 4u);
  }

  // The first standard entry was delivered an hour ago, and the player opens the game from it.
  NotificationSave delivered = first;
  auto standard = std::find_if(delivered.notifications.begin(), delivered.notifications.end(),
                               [](const StoredNotification& e) { return e.type == NotificationType::STANDARD; });
  ASSERT_NE(standard, delivered.notifications.end());
  // A reference into the copied save, so the new time below is part of what WriteSave stores.
  StoredNotification& tapped = *standard;
  // Times are in ticks, so an hour is 3600 times the ticks in a second. A planned time in the past
  // makes the next start treat the entry as delivered.
  tapped.dateTime = LocalDateTime::Now() - 3600 * LocalDateTime::TICKS_PER_SECOND;
  WriteSave(delivered);
  // The id tells the game which notification it was opened from, which leads to the Responded
  // events besides the Received ones.
  Run({"--from-notification", std::to_string(tapped.id)});

  std::string context = "STANDARD_" + tapped.contextId;
  std::string content = "STANDARD_" + tapped.contentId;
  EXPECT_EQ(Count("Notification:Context:Received:" + context), 1u);
  EXPECT_EQ(Count("Notification:Content:Received:" + content), 1u);
  EXPECT_EQ(Count("Notification:Context:Responded:" + context), 1u);
  EXPECT_EQ(Count("Notification:Content:Responded:" + content), 1u);
  EXPECT_EQ(Count("Notification:Authorization:Authorized"), 1u);
  NotificationSave second = ReadSave();
  // The content index stands at 1 after one standard delivery, while the seed stays that of the
  // first start.
  EXPECT_EQ(second.contentIndex, 1);
  EXPECT_EQ(second.contentSeed, first.contentSeed);
  EXPECT_TRUE(Schedule()["delivered"].empty());
}

TEST_F(HeadlessNotificationRunTest, ARunInAnotherZoneKeepsTheStoredInstants) {
  // Each run, and each reading of its file, in the zone TZ names; the instants must agree.
  auto inZone = [](const char* zone) {
    // Changes the zone of this process and, through the environment, of the game it starts. tzset
    // makes the C library read the variable again.
    setenv("TZ", zone, 1);
    tzset();
  };
  inZone("America/New_York");
  Run();
  std::vector<int64_t> starts = ReadSave().sessionStarts;
  ASSERT_EQ(starts.size(), 1u);
  // Converted while New York is still the zone, because the value read is local time. The same
  // instant reads differently elsewhere: noon in New York in winter is 22:30 in Kolkata, and both
  // are 17:00 UTC.
  int64_t instant = LocalDateTime::ToUtc(starts[0]);

  inZone("Asia/Kolkata");
  Run();
  starts = ReadSave().sessionStarts;
  // An empty list must not be indexed here, as the size is asserted only after TZ has been
  // cleared. That order keeps a failure from leaving the zone set for later tests.
  int64_t instantThere = starts.empty() ? 0 : LocalDateTime::ToUtc(starts[0]);
  unsetenv("TZ");
  tzset();
  ASSERT_EQ(starts.size(), 2u);
  // The first run's start, written in one zone and kept by a run in another, must still convert to
  // the same UTC instant.
  EXPECT_EQ(instantThere, instant);
}

}  // namespace
