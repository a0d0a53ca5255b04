/*
 * Runs Preferences against a real key-value file in the temp directory and a recording analytics
 * double. SetUp puts an empty store and the recorder in place before a test calls Create(),
 * because the component takes its settings from the current store. Stored() opens a second store
 * on the same path, so its assertions see what has reached the file and not what the live store
 * holds in memory.
 */
#include "kernel/preferences/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DesktopKeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "tests/support/DesignEventService.h"
#include "tests/support/EngineFixture.h"

using engine::DesktopKeyValueStore;

namespace {

class RecordedAnalytics : public testing_support::DesignEventService {
 public:
  std::vector<std::string> events;
  // The value is cut to an int, so a reported 1.0f is recorded as "=1", the ending the expected
  // strings carry.
  void SendDesignEvent(std::string_view id, float value) override {
    events.push_back(std::string(id) + "=" + std::to_string(static_cast<int>(value)));
  }
};

class PreferencesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Process id and test name make the path unique, so test processes running side by side do not
    // share a file.
    path_ = std::filesystem::temp_directory_path() /
            ("tumbleball-prefs-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    // A file left by an aborted run with the same process id would make a first start look like a
    // later one.
    std::filesystem::remove(path_);
    UseStoreAt(path_);
    engine::AnalyticsService::SetCurrent(&analytics_);
  }
  void TearDown() override {
    // The service was given a plain pointer to a member of this fixture, so it must be cleared
    // before the fixture is destroyed.
    engine::AnalyticsService::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
    std::filesystem::remove(path_);
    EngineFixture::TearDown();
  }
  static void UseStoreAt(const std::filesystem::path& path) {
    engine::KeyValueStore::SetCurrent(std::make_unique<DesktopKeyValueStore>(path));
  }
  Preferences& Create() { return engine::GameObject::Create("Preferences").AddComponent<Preferences>(); }
  // What a later process would read from storage.
  DesktopKeyValueStore Stored() const { return DesktopKeyValueStore(path_); }

  std::filesystem::path path_;
  RecordedAnalytics analytics_;
};

TEST_F(PreferencesTest, FirstStartStoresTheFiveDefaults) {
  Preferences& preferences = Create();

  EXPECT_EQ(Preferences::instance.Get(), &preferences);
  EXPECT_EQ(preferences.GetLanguage(), "English");
  EXPECT_TRUE(preferences.IsSoundOn() && preferences.IsMusicOn() && preferences.AreNotificationsOn() &&
              preferences.IsVibrationOn());
  auto stored = Stored();
  EXPECT_EQ(stored.GetString("language"), "English");
  for (const char* key : {"sound", "music", "notifications", "vibration"}) EXPECT_EQ(stored.GetInt(key), 1) << key;
  // Storing the defaults is not a switch by the player, so nothing is reported.
  EXPECT_TRUE(analytics_.events.empty());
}

TEST_F(PreferencesTest, StoredValuesAreReadAndOnlyOneMeansOn) {
  {
    DesktopKeyValueStore store(path_);
    store.SetString("language", "Deutsch");
    // Any value but 1 loads as off, so 2 gives false although it is not zero.
    store.SetInt("sound", 2);
    store.SetInt("music", 0);
    store.SetInt("notifications", 1);
    store.Flush();  // "vibration" absent
  }
  // The store from SetUp was opened before these values were written, so a new one is opened on
  // the finished file.
  UseStoreAt(path_);
  Preferences& preferences = Create();

  EXPECT_EQ(preferences.language, "Deutsch");
  EXPECT_FALSE(preferences.sound);
  EXPECT_FALSE(preferences.music);
  EXPECT_TRUE(preferences.notifications);
  EXPECT_FALSE(preferences.vibration);

  // Music is already off; the call matters because one setter stores the other settings too.
  preferences.SetMusic(false);
  EXPECT_EQ(Stored().GetInt("sound"), 0);  // the 2 is rewritten as off
  EXPECT_EQ(Stored().GetInt("vibration"), 0);
}

TEST_F(PreferencesTest, EverySwitchIsReportedEvenWithoutAChange) {
  Preferences& preferences = Create();
  preferences.SetSound(false);
  preferences.SetSound(false);
  preferences.SetVibration(true);
  preferences.SetNotifications(false);

  EXPECT_EQ(analytics_.events,
            (std::vector<std::string>{"Preferences:Sound:Off=1", "Preferences:Sound:Off=1", "Preferences:Vibration:On=1",
                                      "Preferences:Notifications:Off=1"}));
  EXPECT_EQ(Stored().GetInt("sound"), 0);
  EXPECT_EQ(Stored().GetInt("notifications"), 0);
}

TEST_F(PreferencesTest, ALanguageIsReportedOnlyWhenItChanges) {
  Preferences& preferences = Create();
  // English is already the language after a first start, so this call adds no event.
  preferences.SetLanguage("English");
  preferences.SetLanguage("Français");
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"Preferences:Language:Français=1"});
  EXPECT_EQ(Stored().GetString("language"), "Français");
}

TEST_F(PreferencesTest, ResetDataWritesDefaultsWithoutFlushingOrTouchingTheFields) {
  Preferences& preferences = Create();
  preferences.SetSound(false);
  Preferences::ResetData();
  // Three places are told apart here: the live store has the default again, the field keeps false,
  // and the file still holds the 0 that SetSound flushed.
  EXPECT_TRUE(Preferences::LoadBool("sound"));
  EXPECT_FALSE(preferences.sound);
  EXPECT_EQ(Stored().GetInt("sound"), 0);
}

}  // namespace
