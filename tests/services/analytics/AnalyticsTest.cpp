/*
 * Drives the analytics component through game events and its static reporting calls, then checks
 * the records that reach the sink. Most tests call Start, trigger something and compare one field
 * over all records of a kind, so order and number are checked along with the values. Tests about
 * builds and devices set the flags before Start, since the choice to install a service is made
 * while loading.
 */
#include <gtest/gtest.h>

#include "engine/platform/AnalyticsService.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace {

using Strings = std::vector<std::string>;

class AnalyticsTest : public AnalyticsFixture {};

TEST_F(AnalyticsTest, ItsLoadingStepInstallsTheServiceThatEveryReporterSendsTo) {
  EXPECT_EQ(engine::AnalyticsService::Current(), nullptr);
  Start();
  ASSERT_NE(engine::AnalyticsService::Current(), nullptr);
  engine::AnalyticsService::DesignEvent("Session:Start:01");
  Analytics::OnPreferenceChange("Sound", false);
  Analytics::OnPreferenceChange("Language", std::string_view("German"));
  Analytics::SendCustomEvent("Notification", "Context", "Daily", "Open");
  EXPECT_EQ(Field("design", "id"),
            (Strings{"Session:Start:01", "Preferences:Sound:Off", "Preferences:Language:German",
                     "Notification:Context:Daily:Open"}));

  // Destroying the managers also takes the service away, so none stays current without its
  // component.
  engine::GameObject::DestroyImmediate(kept_);
  EXPECT_EQ(engine::AnalyticsService::Current(), nullptr);
}

// The id read at the first start, Level_0003, is kept for both the fail and the later win,
// although the current id has changed. Only the next start reads the id again and reports
// Level_0004.
TEST_F(AnalyticsTest, StartFailAndCompleteOfOneLevelShareTheIdTakenAtItsStart) {
  Start();
  levelId_->id = "Level_0003";
  events_->Call<Events::Progression::Start>();
  levelId_->id = "Level_0004";  // the sequence moved on before the outcome arrived
  events_->Call(Events::Progression::Fail(40, true));
  events_->Call(Events::Progression::Win(0, false, 0));  // after a second chance
  events_->Call<Events::Progression::Start>();

  EXPECT_EQ(Field("progression", "status"), (Strings{"start", "fail", "complete", "start"}));
  EXPECT_EQ(Field("progression", "id"), (Strings{"Level_0003", "Level_0003", "Level_0003", "Level_0004"}));
}

// With no start to take an id from, the outcome uses the current one, so it is still reported
// under a real id.
TEST_F(AnalyticsTest, AnOutcomeBeforeAnyStartTakesTheIdItFinds) {
  Start();
  levelId_->id = "Challenge_0007";
  events_->Call(Events::Progression::Fail(0, false));
  EXPECT_EQ(Field("progression", "id"), (Strings{"Challenge_0007"}));
}

TEST_F(AnalyticsTest, ADevelopmentBuildOnADeviceStartsNoServiceAndReportsNoLevel) {
  Input::SetDevelopmentBuild(true);
  // This flag and the development build together keep the service from starting; the next test
  // changes only the build and gets its report.
  Analytics::SetRunningOnDevice(true);
  Start();
  events_->Call<Events::Progression::Start>();
  EXPECT_EQ(engine::AnalyticsService::Current(), nullptr);
  EXPECT_TRUE(lines_->empty());
}

TEST_F(AnalyticsTest, AReleaseBuildOnADeviceReports) {
  Input::SetDevelopmentBuild(false);
  Analytics::SetRunningOnDevice(true);
  Start();
  events_->Call<Events::Progression::Start>();
  EXPECT_EQ(Field("progression", "status"), (Strings{"start"}));
}

TEST_F(AnalyticsTest, GemsEarnedReportTheirSourcesItemIdAndASourceWithoutOneSendsNothing) {
  Start();
  engine::Log::SetStderrEnabled(false);
  // Runs through 11 source values, from one below zero to 9. Sources 1 to 8 each give a record,
  // while -1, 0 and 9 each log an error and send nothing.
  for (int32_t source = -1; source <= 9; ++source) Analytics::OnEarnGems(10, static_cast<Analytics::GemSource>(source));
  Analytics::OnSpendGems(300, Analytics::GemSink::SKIN);
  // This sink value has no item id: the nine records are eight sources and one Skin, and the three
  // errors all belong to the sources.
  Analytics::OnSpendGems(300, static_cast<Analytics::GemSink>(1));
  engine::Log::SetStderrEnabled(true);

  EXPECT_EQ(Field("resource", "itemId"), (Strings{"LevelReward", "ChallengeReward", "Bonus", "BonusAd", "Ad",
                                                  "Chest", "Social", "Roulette", "Skin"}));
  EXPECT_EQ(Field("resource", "flow"), (Strings{"source", "source", "source", "source", "source", "source",
                                                "source", "source", "sink"}));
  EXPECT_EQ(Field("resource", "currency"), Strings(9, "Gem"));
  EXPECT_EQ(Field("resource", "itemType"), Strings(9, "Default"));
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 3u);  // -1, 0 and 9
}

TEST_F(AnalyticsTest, ErrorsAndCustomDimensionsReachTheService) {
  Start();
  // Set before the error is sent, because a dimension is attached only to later events.
  Analytics::SetCustomDimension(2, "Group_01");
  Analytics::OnError("Config \"broken\"");
  EXPECT_EQ(Field("error", "message"), (Strings{"Config \"broken\""}));
  EXPECT_EQ(Field("error", "dimension02"), (Strings{"Group_01"}));
}

}  // namespace
