/*
 * Tests the notification manager as a whole: the saved list, the notifications pending at the
 * service and the analytics events have to agree. Most tests start the manager, then change the
 * clock, level or preference and trigger the next step by a scene start, a frame or a restart.
 * Custom requests take effect at once, while standard ones are replanned at the next scene start
 * and only if something changed. Start-up cases first write a save file, so that loading finds the
 * state of an earlier run.
 */
#include "services/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/notifications/PackedDate.h"
#include "tests/services/notifications/NotificationManagerFixture.h"

namespace {

using Type = NotificationType;

class NotificationManagerTest : public NotificationManagerFixture {
 protected:
  // A file as an earlier run left it; version 0 has no leading flags.
  void PutSave(const NotificationSave& state, int32_t version = NotificationSave::SAVE_FILE_VERSION) {
    // Writing goes through the current serializer for newer versions, while version 0 is laid out
    // by hand field by field. That order is the file format, so the writes below must not be
    // rearranged to follow changes in NotificationSave.
    GameSave save(GameSave::Type::WRITE, version);
    if (version > 0) {
      state.Write(save);
    } else {
      save.WriteBool(state.authorized);
      save.WriteInt(static_cast<int32_t>(state.notifications.size()));
      for (const StoredNotification& e : state.notifications) {
        save.WriteInt(static_cast<int32_t>(e.type));
        save.WriteInt(e.id);
        save.WriteLong(PackedDate::Pack(e.dateTime));
        save.WriteString(e.contextId);
        save.WriteString(e.contentId);
      }
      save.WriteInt(0);
      save.WriteInt(state.contentIndex);
      save.WriteInt(state.contentSeed);
    }
    save.Save(NotificationSave::SAVE_FILE_NAME);
    // Saving alone is not enough here: the flush puts the file in place before a manager loads it.
    FlushSaves();
  }
  void FlushSaves() { saves_->FlushNow(); }
  static NotificationSave Earlier(std::vector<StoredNotification> entries, int32_t contentIndex = 0) {
    NotificationSave state;
    // Both flags are set so that start-up treats the first decision as already asked for and
    // reported. Otherwise an authorization event would join the expected lists.
    state.authorizationRequested = true;
    state.authorizationFirstTimeAnalyticsSent = true;
    state.authorized = true;
    state.notifications = std::move(entries);
    state.contentIndex = contentIndex;
    state.contentSeed = 77;
    return state;
  }
  size_t StoredOfType(const NotificationManager& manager, Type type) const {
    return static_cast<size_t>(std::count_if(manager.save.notifications.begin(), manager.save.notifications.end(),
                                             [type](const StoredNotification& e) { return e.type == type; }));
  }
};

// ---- start-up ----

struct StartupCase {
  // One start of the application: the file found, the switch, the notification the player
  // responded to (-1 for none), and the expected outcome. The file version is ignored when hasFile
  // is false. The expected index is given before wrapping, as the number of contents belongs to
  // the configuration.
  const char* name;
  bool hasFile;
  int32_t fileVersion;
  bool switchOn;
  int32_t respondedId;
  std::vector<std::string> events;  // every "Notification:" event, in order
  int32_t contentIndexAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartupCase. Failures then show the case name instead of raw bytes.
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

class NotificationStartup : public NotificationManagerTest, public ::testing::WithParamInterface<StartupCase> {};

// At noon on 12 May three of the four stored entries are past. Only the two standards advance the
// content index, from 30 to 32; the custom one is reported without moving it.
TEST_P(NotificationStartup, ReportsWhatHappenedSinceTheLastRun) {
  const StartupCase& c = GetParam();
  if (c.hasFile) {
    // Two standards and a custom delivered, one standard still ahead; the index wraps at the end.
    PutSave(Earlier({{Type::CUSTOM, 5, At(5, 11, 18), "roulette", "roulette"},
                     {Type::STANDARD, 6, At(5, 11, 20), "Reminder_0d6h", "3"},
                     {Type::STANDARD, 7, At(5, 12, 9), "DailyHotSpot_d1h21", "4"},
                     {Type::STANDARD, 8, At(5, 13, 21), "DailyHotSpot_d2h21", "5"}},
                    30),
            c.fileVersion);
  }
  // The response must be in place before Start, since it is reported while the manager loads.
  service_.respondedId = c.respondedId;
  NotificationManager& manager = Start(c.switchOn);
  int32_t contents = manager.config.GetStandardContentsLength();
  // Keeps the stored index 30 valid and the modulo below away from zero.
  ASSERT_GT(contents, 31);

  EXPECT_EQ(EventsStartingWith("Notification:"), c.events);
  EXPECT_EQ(manager.save.contentIndex, c.contentIndexAfter % contents);
  // The upper bound is one below the largest int32_t, so the seed also stays non-negative.
  EXPECT_GE(manager.save.contentSeed, 0);
  EXPECT_LE(manager.save.contentSeed, 2147483646);
  FlushSaves();
  EXPECT_TRUE(GameSave::Exists(NotificationSave::SAVE_FILE_NAME));
  // Nothing stored lies in the past once the received ones were removed.
  for (const StoredNotification& e : manager.save.notifications) EXPECT_GT(e.dateTime, now_) << e.contextId;
  if (c.switchOn) {
    EXPECT_EQ(service_.channels.size(), 1u);
    EXPECT_GT(StoredOfType(manager, Type::STANDARD), 0u);
    // Each saved entry has its counterpart at the service; a difference would mean a notification
    // that can no longer be tracked or cancelled.
    EXPECT_EQ(service_.pending.size(), manager.save.notifications.size());
  } else {
    EXPECT_TRUE(service_.sent.empty());
    EXPECT_TRUE(manager.save.notifications.empty());
  }
}

// Each delivery yields a context event followed by a content event, in order of delivery. The
// custom entry carries the same name in both.
const std::vector<std::string> RECEIVED_THREE = {
    "Notification:Context:Received:CUSTOM_roulette",        "Notification:Content:Received:CUSTOM_roulette",
    "Notification:Context:Received:STANDARD_Reminder_0d6h", "Notification:Content:Received:STANDARD_3",
    "Notification:Context:Received:STANDARD_DailyHotSpot_d1h21", "Notification:Content:Received:STANDARD_4"};

// The first list is taken by value, so appending leaves the shared constant unchanged.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The last argument turns the case name into the test name. GoogleTest requires these to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationStartup,
    ::testing::Values(
        StartupCase{"FirstStartOn", false, 1, true, -1, {"Notification:Authorization:Authorized"}, 0},
        StartupCase{"FirstStartOff", false, 1, false, -1, {"Notification:Authorization:Declined"}, 0},
        StartupCase{"DeliveredStandardsMoveTheIndex", true, 1, true, -1, RECEIVED_THREE, 32},
        StartupCase{"RespondedEntryIsReportedToo", true, 1, true, 6,
                    Then(RECEIVED_THREE, {"Notification:Context:Responded:STANDARD_Reminder_0d6h",
                                          "Notification:Content:Responded:STANDARD_3"}),
                    32},
        StartupCase{"UnknownRespondedIdIsIgnored", true, 1, true, 999, RECEIVED_THREE, 32},
        StartupCase{"VersionZeroSendsNoFirstDecision", true, 0, true, -1, RECEIVED_THREE, 32},
        // The switch is read before the deliveries: switching off drops them unreported.
        StartupCase{"SwitchedOffSinceLastRun", true, 1, false, -1, {"Notification:Authorization:DeclinedLater"}, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationManagerTest, DamagedContentIndexIsWrappedBeforeItIndexes) {
  PutSave(Earlier({}, -7));
  NotificationManager& manager = Start();
  int32_t contents = manager.config.GetStandardContentsLength();
  // A negative index wraps from the end: -7 becomes contents - 7, not the negative remainder that
  // % would give.
  EXPECT_EQ(manager.save.contentIndex, contents - 7);
  PutSave(Earlier({{Type::STANDARD, 1, At(5, 12, 9), "Reminder_0d1h", "0"}}, INT32_MAX));
  NotificationManager& again = Restart();
  // One delivered standard pushes the index past INT32_MAX, so the sum has to be formed in 64 bits
  // before it is wrapped. In 32 bits the addition would overflow.
  EXPECT_EQ(again.save.contentIndex, static_cast<int32_t>((int64_t{INT32_MAX} + 1) % contents));
}

// ---- custom notifications ----

TEST_F(NotificationManagerTest, ScheduleTwiceLeavesTheLaterRequest) {
  NotificationManager& manager = Start();
  manager.Schedule("roulette", At(5, 12, 15), "Spin {name}", "The wheel is ready", NotificationFeel::PRIZE);
  manager.Schedule("roulette", At(5, 12, 17), "Spin again", "Still ready", NotificationFeel::NONE);

  ASSERT_EQ(StoredOfType(manager, Type::CUSTOM), 1u);
  // Custom entries stand ahead of the planned standards, so the front is the roulette entry; the
  // type check confirms it.
  const StoredNotification& entry = manager.save.notifications.front();
  EXPECT_EQ(entry.type, Type::CUSTOM);
  EXPECT_EQ(entry.contextId, "roulette");
  EXPECT_EQ(entry.contentId, "roulette");
  EXPECT_EQ(entry.dateTime, At(5, 12, 17));
  // The id links a saved entry to its pending notification, and is what a later cancellation has
  // to go by.
  auto pendingCustom = std::find_if(service_.pending.begin(), service_.pending.end(),
                                    [&](const engine::LocalNotification& n) { return n.id == entry.id; });
  ASSERT_NE(pendingCustom, service_.pending.end());
  EXPECT_EQ(pendingCustom->title, "Spin again ");  // feel NONE: the space, no emoji
  EXPECT_EQ(pendingCustom->channel, "default");
  EXPECT_EQ(pendingCustom->smallIcon, "icon_small");
  EXPECT_EQ(pendingCustom->largeIcon, "icon_large");
  EXPECT_EQ(pendingCustom->fireTimeUtc, LocalDateTime::ToUtc(At(5, 12, 17)));
  // The second request withdrew the first one, so nothing is left to fire at 15:00.
  EXPECT_EQ(service_.cancelled.size(), 1u);
  EXPECT_EQ(service_.pending.size(), manager.save.notifications.size());
}

// Both bounds are inclusive. Where they are equal, the asked time must come back unchanged.
struct NightCase {
  const char* name;
  int64_t asked;
  int64_t earliest;
  int64_t latest;
};

void PrintTo(const NightCase& c, std::ostream* os) { *os << c.name; }

class CustomNight : public NotificationManagerTest, public ::testing::WithParamInterface<NightCase> {};

TEST_P(CustomNight, NightTimesMoveToTheHourAfterIt) {
  const NightCase& c = GetParam();
  // An earlier clock than the fixture's noon; it is set before Start so that the standards are
  // planned from it too.
  now_ = At(5, 12, 8);
  NotificationManager& manager = Start();
  for (int draw = 0; draw < 20; ++draw) {
    manager.Schedule("daily-reward", c.asked, "Reward", "Come back", NotificationFeel::NONE);
    // Each request replaces the one before it under the same name, so the front entry belongs to
    // this draw.
    int64_t time = manager.save.notifications.front().dateTime;
    EXPECT_GE(time, c.earliest);
    EXPECT_LE(time, c.latest);
    // The moved time is drawn in whole seconds: 23:30 may become 10:00:00 or 10:59:59 of the next
    // day, but nothing finer.
    EXPECT_EQ((time - c.earliest) % SECOND, 0);
  }
}

// The night starts at 23:00 and ends at 10:00. 22:59 and 10:30 therefore stay, 23:30 moves to the
// next date, and 09:59 moves within its own date.
INSTANTIATE_TEST_SUITE_P(
    Times, CustomNight,
    ::testing::Values(NightCase{"HalfPastEleven", At(5, 12, 23, 30), At(5, 13, 10), At(5, 13, 10, 59, 59)},
                      NightCase{"OneMinuteToTen", At(5, 13, 9, 59), At(5, 13, 10), At(5, 13, 10, 59, 59)},
                      NightCase{"HalfPastTen", At(5, 13, 10, 30), At(5, 13, 10, 30), At(5, 13, 10, 30)},
                      NightCase{"OneMinuteToEleven", At(5, 12, 22, 59), At(5, 12, 22, 59), At(5, 12, 22, 59)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationManagerTest, CustomRequestsNeedTheSwitchAndTheLoadingStep) {
  // This manager has not been through the loading queue, so its request is dropped rather than
  // kept for later. It is destroyed before Start adds another one.
  auto& early = kept_->AddComponent<NotificationManager>();
  early.Schedule("roulette", At(5, 12, 15), "Spin", "Now", NotificationFeel::NONE);
  EXPECT_TRUE(service_.sent.empty());
  engine::GameObject::DestroyImmediate(&early);

  NotificationManager& manager = Start(false);
  manager.Schedule("roulette", At(5, 12, 15), "Spin", "Now", NotificationFeel::NONE);
  manager.Cancel("roulette");
  EXPECT_TRUE(service_.sent.empty());
  EXPECT_TRUE(manager.save.notifications.empty());
  // Refused requests must not mark a rebuild, or the next scene start would replan for nothing.
  EXPECT_FALSE(manager.customUpdatedJustNow);
}

TEST_F(NotificationManagerTest, CancelMarksARebuildOnlyWhenItCancelled) {
  NotificationManager& manager = Start();
  manager.Cancel("daily-missions");
  // Cancelling an unknown name leaves the mark as it was: unset here, and still set after the
  // schedule below.
  EXPECT_FALSE(manager.customUpdatedJustNow);

  manager.Schedule("roulette", At(5, 12, 15), "Spin", "Now", NotificationFeel::NONE);
  manager.Cancel("daily-missions");
  EXPECT_TRUE(manager.customUpdatedJustNow);  // the schedule's mark stays

  // The scene start consumes the mark, so the one found afterwards can only come from the cancel.
  RaiseInit();
  manager.Cancel("roulette");
  EXPECT_TRUE(manager.customUpdatedJustNow);
  EXPECT_FALSE(manager.IsScheduled(Type::CUSTOM, "roulette"));
  EXPECT_EQ(StoredOfType(manager, Type::CUSTOM), 0u);
}

// ---- scene starts ----

TEST_F(NotificationManagerTest, ScenesStartsRebuildOnlyAfterAChange) {
  NotificationManager& manager = Start();
  size_t sentAtStart = service_.sent.size();
  RaiseInit();
  // Level and custom entries are unchanged since loading, so the existing plan is kept and nothing
  // is sent again.
  EXPECT_EQ(service_.sent.size(), sentAtStart);

  level_ = 500;  // past every threshold
  RaiseInit();
  size_t sentAfterCrossing = service_.sent.size();
  EXPECT_GT(sentAfterCrossing, sentAtStart);
  // Crossing the thresholds selects the last limit row, and remembering it stops the following
  // scene start from rebuilding once more.
  EXPECT_EQ(manager.lastLimitIndex, 7);
  RaiseInit();
  EXPECT_EQ(service_.sent.size(), sentAfterCrossing);

  // A custom time is planned around at the next start.
  manager.Schedule("roulette", At(5, 12, 19), "Spin", "Now", NotificationFeel::NONE);
  // Counted after the request itself was sent, so that any further growth comes from the rebuild.
  size_t afterCustom = service_.sent.size();
  RaiseInit();
  EXPECT_GT(service_.sent.size(), afterCustom);
  EXPECT_FALSE(manager.customUpdatedJustNow);
  for (const StoredNotification& e : manager.save.notifications) {
    if (e.type == Type::STANDARD) {
      // Standards keep a distance of 59 minutes from the custom time, on either side.
      EXPECT_GE(std::abs(e.dateTime - At(5, 12, 19)), 59 * MINUTE) << e.contextId;
    }
  }
  EXPECT_EQ(service_.pending.size(), manager.save.notifications.size());
}

TEST_F(NotificationManagerTest, SwitchingOffEmptiesAndOnPlansAtTheNextSceneStart) {
  NotificationManager& manager = Start();
  ASSERT_FALSE(service_.pending.empty());

  preferences_->notifications = false;
  manager.OnPreferenceChanged();
  EXPECT_TRUE(service_.pending.empty());
  EXPECT_TRUE(manager.save.notifications.empty());
  EXPECT_EQ(analytics_.events.back(), "Notification:Authorization:DeclinedLater");
  // A new limit row would normally cause a rebuild; with the switch off it must not.
  level_ = 500;
  RaiseInit();
  EXPECT_TRUE(service_.pending.empty());

  preferences_->notifications = true;
  manager.OnPreferenceChanged();
  EXPECT_EQ(analytics_.events.back(), "Notification:Authorization:AuthorizedLater");
  // Switching on only reports the decision. Planning waits for the next scene start, so the list
  // is still empty here.
  EXPECT_TRUE(service_.pending.empty());
  RaiseInit();
  EXPECT_FALSE(service_.pending.empty());
  EXPECT_EQ(service_.pending.size(), manager.save.notifications.size());
}

// ---- deliveries while the game runs ----

TEST_F(NotificationManagerTest, ADeliveryWhileRunningIsReportedOnceAndCounted) {
  NotificationManager& manager = Start();
  int32_t contents = manager.config.GetStandardContentsLength();
  manager.Schedule("roulette", At(5, 12, 12, 20), "Spin", "Now", NotificationFeel::NONE);
  // Drops the start-up events, leaving only what the delivery reports.
  analytics_.events.clear();

  // Every standard still ahead is of today's plan; the first goes out within the next few hours.
  auto firstStandard = std::min_element(manager.save.notifications.begin(), manager.save.notifications.end(),
                                        [](const StoredNotification& a, const StoredNotification& b) {
                                          // Standards sort before customs and then by time, so the
                                          // minimum is the earliest standard even though the
                                          // custom entry fires sooner.
                                          if (a.type != b.type) return a.type == Type::STANDARD;
                                          return a.dateTime < b.dateTime;
                                        });
  ASSERT_EQ(firstStandard->type, Type::STANDARD);
  // The strings are copied because the next frame removes the entry, which invalidates the
  // iterator.
  std::string standardContext = firstStandard->contextId;
  std::string standardContent = firstStandard->contentId;
  // Standards are planned at least 30 minutes ahead, so the custom one at 12:20 has passed by then
  // too. One frame thus has two deliveries to report.
  now_ = firstStandard->dateTime + SECOND;
  RunFrames(1);

  EXPECT_EQ(EventsStartingWith("Notification:Context:Received:"),
            (std::vector<std::string>{"Notification:Context:Received:CUSTOM_roulette",
                                      "Notification:Context:Received:STANDARD_" + standardContext}));
  EXPECT_EQ(EventsStartingWith("Notification:Content:Received:").back(),
            "Notification:Content:Received:STANDARD_" + standardContent);
  // Two deliveries, but only the standard one advances the index from 0 to 1.
  EXPECT_EQ(manager.save.contentIndex, 1 % contents);
  EXPECT_TRUE(service_.delivered.empty());
  for (const StoredNotification& e : manager.save.notifications) EXPECT_GT(e.dateTime, now_);

  RunFrames(3);
  analytics_.events.clear();
  NotificationManager& later = Restart();
  // The removal was saved as well, so the restart does not report the same deliveries again or
  // count them twice.
  EXPECT_TRUE(EventsStartingWith("Notification:Context:").empty());
  EXPECT_EQ(later.save.contentIndex, 1 % contents);
}

TEST_F(NotificationManagerTest, SessionStartsAreKeptInOrder) {
  NotificationManager& manager = Start();
  EventManager::instance->Call<Events::Core::SessionStart>();
  now_ += 3 * HOUR;
  EventManager::instance->Call<Events::Core::SessionStart>();
  // The recorded times follow the driven clock, oldest first, and the restart below reads the same
  // list back from the file.
  EXPECT_EQ(manager.GetSessionStarts(), (std::vector<int64_t>{At(5, 12, 12), At(5, 12, 15)}));
  NotificationManager& later = Restart();
  EXPECT_EQ(later.GetSessionStarts(), (std::vector<int64_t>{At(5, 12, 12), At(5, 12, 15)}));
}

}  // namespace
