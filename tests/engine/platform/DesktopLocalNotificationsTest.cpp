/*
 * Drives a notification schedule kept in a file, with the current time passed in by the tests, so
 * nothing waits for a real clock. A sent notification is pending until its fire time has passed,
 * then moves to the delivered list, either in Poll or when a new service opens the same file.
 * Restarts are imitated by constructing another service on that file with a later time.
 */
#include "engine/platform/DesktopLocalNotifications.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace {

using engine::DesktopLocalNotifications;
using engine::LocalNotification;

// Times count in steps of 100 nanoseconds, so ten million of them make a second.
constexpr int64_t SECOND = 10'000'000;
constexpr int64_t START = 639'000'000'000'000'000;  // a UTC instant in 2025

// The text is built from the title, so a replaced notification can be told from its successor, and
// the emoji checks that text outside ASCII survives the file.
LocalNotification Make(int32_t id, int64_t fireTime, const std::string& title = "Title") {
  LocalNotification n;
  n.id = id;
  n.title = title;
  n.text = "Text of " + title + " 😋";
  n.color = {0.98f, 0.25f, 0.27f, 1};
  n.smallIcon = "icon_small";
  n.largeIcon = "icon_large";
  n.channel = "default";
  n.fireTimeUtc = fireTime;
  return n;
}

// Keeps the order of the list, so comparing ids checks the order as well as the content.
std::vector<int32_t> Ids(const std::vector<LocalNotification>& list) {
  std::vector<int32_t> ids;
  for (const LocalNotification& n : list) ids.push_back(n.id);
  return ids;
}

class DesktopLocalNotificationsTest : public ScratchFolder {
 protected:
  std::filesystem::path File() const { return Path(DesktopLocalNotifications::FILE_NAME); }
};

TEST_F(DesktopLocalNotificationsTest, TheScheduleSurvivesARestartAndPassedOnesReachTheTray) {
  {
    DesktopLocalNotifications service(File(), -1, START);
    service.RegisterChannel({"default", "Default Channel", "Generic notifications", 4});
    service.Send(Make(1, START + 60 * SECOND, "Soon"));
    service.Send(Make(2, START + 3600 * SECOND, "Later"));
    service.Send(Make(1, START + 120 * SECOND, "Soon again"));  // same id: replaced
    service.Send(Make(3, START + 7200 * SECOND));
    service.Cancel(3);
    // Sending id 1 again drops the old entry and appends the new one, so it now stands behind 2
    // although it fires earlier. The list is not sorted by time.
    EXPECT_EQ(Ids(service.pending()), (std::vector<int32_t>{2, 1}));
  }
  // Reopened 600 seconds after the start: id 1, due at 120, has passed and is delivered, while id
  // 2, due at 3600, stays pending. The 2 passed in is what RespondedId returns below.
  DesktopLocalNotifications later(File(), 2, START + 600 * SECOND);
  EXPECT_EQ(Ids(later.pending()), (std::vector<int32_t>{2}));
  ASSERT_EQ(Ids(later.delivered()), (std::vector<int32_t>{1}));
  const LocalNotification& delivered = later.delivered().front();
  EXPECT_EQ(delivered.title, "Soon again");
  EXPECT_EQ(delivered.text, "Text of Soon again 😋");
  EXPECT_EQ(delivered.fireTimeUtc, START + 120 * SECOND);
  EXPECT_EQ(delivered.color, glm::vec4(0.98f, 0.25f, 0.27f, 1));
  EXPECT_EQ(delivered.largeIcon, "icon_large");
  EXPECT_EQ(delivered.channel, "default");
  EXPECT_EQ(later.RespondedId(), 2);
  // This service registered no channel itself, so the name was kept in the file from the first
  // one.
  EXPECT_NE(Contents(File()).find("\"Default Channel\""), std::string::npos);

  later.ClearDelivered();
  later.CancelAllPending();
  // At 9000 seconds id 2 would be long due; it would turn up as delivered if the cancellation had
  // not reached the file.
  DesktopLocalNotifications third(File(), -1, START + 9000 * SECOND);
  EXPECT_TRUE(third.pending().empty());
  EXPECT_TRUE(third.delivered().empty());
}

TEST_F(DesktopLocalNotificationsTest, PollDeliversDueOnesInTimeOrderAndLogsEach) {
  DesktopLocalNotifications service(File(), -1, START);
  std::vector<int32_t> told;
  int listener = service.AddDeliveryListener([&](const LocalNotification& n) { told.push_back(n.id); });
  // Sent out of time order on purpose: 5 is due after 4, yet 4 must be told first.
  service.Send(Make(5, START + 20 * SECOND));
  service.Send(Make(4, START + 10 * SECOND));
  service.Send(Make(6, START + 30 * SECOND));
  // Capturing starts after the sends, so the two messages counted below come from polling.
  engine::LogCapture log;

  service.Poll(START + 5 * SECOND);
  EXPECT_TRUE(told.empty());
  // At 25 seconds the ones due at 10 and 20 go out together, and the one due at 30 waits.
  service.Poll(START + 25 * SECOND);
  EXPECT_EQ(told, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(Ids(service.delivered()), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Message).size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Notification 4 delivered: Title / Text of Title 😋"));

  service.RemoveDeliveryListener(listener);
  service.Poll(START + 40 * SECOND);
  // The removed listener hears nothing of 6, which is delivered all the same.
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(Ids(service.delivered()), (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(DesktopLocalNotificationsTest, ADamagedScheduleIsLoggedAndStartsEmpty) {
  // Three kinds of damage: text that is not JSON, an id of the wrong type, and an entry that has
  // nothing but its id.
  for (const char* damaged : {"{ not json", R"({"pending": [{"id": "seven"}]})", R"({"pending": [{"id": 1}]})"}) {
    Put(File(), damaged);
    engine::Log::SetStderrEnabled(false);
    engine::LogCapture log;
    DesktopLocalNotifications service(File(), -1, START);
    engine::Log::SetStderrEnabled(true);
    EXPECT_TRUE(service.pending().empty()) << damaged;
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << damaged;
    service.Send(Make(9, START + SECOND));
    // A damaged file must not block later use: the send replaces it with one that a new service
    // can read.
    DesktopLocalNotifications again(File(), -1, START);
    EXPECT_EQ(Ids(again.pending()), (std::vector<int32_t>{9})) << damaged;
  }
}

}  // namespace
