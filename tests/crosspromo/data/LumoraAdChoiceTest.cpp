// Which ad's video is fetched next and which ad is drawn for a show.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "crosspromo/data/LumoraAdChoice.h"
#include "kernel/random/QRandom.h"

namespace {

constexpr const char* OWN_ID = "com.example.own";

// The game id is derived from the ad id, so each ad belongs to a game of its own and none collides
// with OWN_ID by accident.
LumoraAdData Ad(std::string adId, int32_t probability, bool present = false) {
  LumoraAdData ad;
  ad.adId = std::move(adId);
  ad.gameId = "com.example." + ad.adId;
  ad.probability = probability;
  ad.adFileExisted = present;
  return ad;
}

TEST(LumoraAdChoice, AnAdLeavesBothChoicesForEachReason) {
  struct Case {
    const char* name;
    void (*change)(LumoraAdData&);
    bool download;
    bool show;
  };
  const Case cases[] = {
      {"available", [](LumoraAdData&) {}, true, true},
      {"clicked", [](LumoraAdData& ad) { ad.clicked = true; }, false, false},
      {"count at the limit", [](LumoraAdData& ad) { ad.showCount = MAX_AD_SHOW_COUNT; }, false, false},
      {"count below the limit", [](LumoraAdData& ad) { ad.showCount = MAX_AD_SHOW_COUNT - 1; }, true, true},
      {"installed", [](LumoraAdData& ad) { ad.installed = true; }, false, false},
      {"own game", [](LumoraAdData& ad) { ad.gameId = OWN_ID; }, false, false},
  };
  for (const Case& c : cases) {
    // Two copies that differ only in whether the video is there get the same change, so each
    // reason is tested against both choices.
    LumoraAdData absent = Ad("v.mp4", 1, false);
    LumoraAdData present = Ad("v.mp4", 1, true);
    c.change(absent);
    c.change(present);
    EXPECT_EQ(IsAdAvailableToDownload(absent, OWN_ID), c.download) << c.name;
    EXPECT_EQ(IsAdAvailableToShow(present, OWN_ID), c.show) << c.name;
    // A video is fetched only while missing and shown only once present.
    EXPECT_FALSE(IsAdAvailableToDownload(present, OWN_ID)) << c.name;
    EXPECT_FALSE(IsAdAvailableToShow(absent, OWN_ID)) << c.name;
  }
}

TEST(LumoraAdChoice, DownloadsGoByProbabilityTheEarliestOfEquals) {
  // "high" and "tie" share the top weight 5, and index 2 wins by coming first. "done" weighs 9 but
  // its video is present, so it is out. With "high", "tie" and "low" excluded only weights 0 and
  // -1 are left, which gives -1.
  const std::vector<LumoraAdData> ads = {Ad("low", 2), Ad("zero", 0), Ad("high", 5), Ad("tie", 5), Ad("neg", -1),
                                         Ad("done", 9, true)};
  EXPECT_EQ(NextAdForDownload(ads, OWN_ID, {}), 2);
  EXPECT_EQ(NextAdForDownload(ads, OWN_ID, {"high"}), 3);
  EXPECT_EQ(NextAdForDownload(ads, OWN_ID, {"high", "tie", "low"}), -1);
  const std::vector<LumoraAdData> none = {Ad("zero", 0), Ad("neg", -3)};
  EXPECT_EQ(NextAdForDownload(none, OWN_ID, {}), -1);
}

TEST(LumoraAdChoice, ShowsAreDrawnByWeightAmongPresentVideos) {
  // A set seed makes the 4000 draws the same in each run.
  Utils::QRandom::SetSeed(1234);
  const std::vector<LumoraAdData> ads = {Ad("a", 3, true), Ad("missing", 50, false), Ad("b", 1, true),
                                         Ad("zero", 0, true)};
  std::array<int, 4> drawn{};
  for (int i = 0; i < 4000; ++i) {
    const int32_t index = NextAdForShow(ads, OWN_ID, {});
    ASSERT_GE(index, 0);
    ++drawn[static_cast<size_t>(index)];
  }
  EXPECT_EQ(drawn[1], 0);
  EXPECT_EQ(drawn[3], 0);
  // Only "a" and "b" can be drawn, so the share of "a" is 3 / (3 + 1) = 0.75. The tolerance is
  // over four standard deviations of 4000 draws (about 0.007 each).
  EXPECT_NEAR(drawn[0] / 4000.0, 0.75, 0.03);
  EXPECT_EQ(NextAdForShow(ads, OWN_ID, {"a", "b"}), -1);
}

TEST(LumoraAdChoice, WeightsSummingToZeroOrLessShowNothing) {
  // The negative weight counts in the sum: 5 - 10 = -5, so even "a" is not drawn.
  const std::vector<LumoraAdData> ads = {Ad("a", 5, true), Ad("b", -10, true)};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(NextAdForShow(ads, OWN_ID, {}), -1);
  EXPECT_EQ(NextAdForShow({}, OWN_ID, {}), -1);
}

}  // namespace
