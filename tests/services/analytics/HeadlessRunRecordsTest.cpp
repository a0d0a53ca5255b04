// Whole headless runs of the game replaying recorded input: what they leave in analytics.jsonl.
// Every line is one JSON object; the rewarded zones and the interstitial are asked for and loaded,
// each level reports its start and end under its own id, and an interstitial follows only a
// level that was played, never the first start of a launch.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class HeadlessRunRecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = fs::temp_directory_path() / ("tumbleball-analytics-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
  }
  void TearDown() override { fs::remove_all(dataDir_); }

  // The records of a run, each parsed; a line that does not parse fails the test.
  std::vector<nlohmann::json> Run(const std::string& replay, int frames) {
    int status = testing_support::RunGame({testing_support::GameExecutable().string(), "--headless", "--frames",
                                           std::to_string(frames), "--data-dir", dataDir_.string(), "--replay",
                                           testing_support::ReplayFile(replay).string()});
    EXPECT_EQ(status, 0);
    std::ifstream file(dataDir_ / "analytics.jsonl");
    std::vector<nlohmann::json> records;
    for (std::string line; std::getline(file, line);) {
      auto record = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(record.is_discarded()) << line;
      if (!record.is_discarded()) records.push_back(record);
    }
    return records;
  }
  static Strings Designs(const std::vector<nlohmann::json>& records) {
    Strings ids;
    for (const auto& record : records)
      if (record["kind"] == "design") ids.push_back(record["id"]);
    return ids;
  }
  static Strings Progressions(const std::vector<nlohmann::json>& records) {
    Strings progress;
    for (const auto& record : records)
      if (record["kind"] == "progression")
        progress.push_back(record["status"].get<std::string>() + " " + record["id"].get<std::string>());
    return progress;
  }
  static bool Has(const Strings& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

  fs::path dataDir_;
};

TEST_F(HeadlessRunRecordsTest, AWonFirstLevelReportsItsAdsLoadedAndItsStartAndCompletion) {
  auto records = Run("WinLevel1.txt", 1800);
  Strings ids = Designs(records);
  for (const char* zone : {"Rewarded1", "Rewarded2", "Rewarded3"}) {
    EXPECT_TRUE(Has(ids, std::string("Monetization:RewardedAd:") + zone + ":Request")) << zone;
    EXPECT_TRUE(Has(ids, std::string("Monetization:RewardedAd:") + zone + ":Load")) << zone;
  }
  EXPECT_TRUE(Has(ids, "Monetization:InterstitialAd:Request"));
  EXPECT_TRUE(Has(ids, "Monetization:InterstitialAd:Load"));
  EXPECT_TRUE(Has(ids, "Session:Start:01"));
  EXPECT_FALSE(Has(ids, "Monetization:InterstitialAd:Start"));  // the first start of a launch
  EXPECT_EQ(Progressions(records), (Strings{"start Level_0001", "complete Level_0001"}));
}

TEST_F(HeadlessRunRecordsTest, AFailedLevelReportsItsFailure) {
  EXPECT_EQ(Progressions(Run("FailLevel3.txt", 1600)), (Strings{"start Level_0003", "fail Level_0003"}));
}

TEST_F(HeadlessRunRecordsTest, AnInterstitialFollowsThePlayedLevelAtTheRestart) {
  Strings ids = Designs(Run("RestartAfterWin.txt", 1000));
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "Monetization:InterstitialAd:Start"), 1);
}

}  // namespace
