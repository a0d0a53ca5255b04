/*
 * Runs OfferManager against stored offer files, scene starts and a scripted in-app review, and
 * checks when the review is requested and how the Instagram offer is scheduled. The fixture keeps
 * one object with the event, message, loading and save managers, and Start adds the offers to it
 * and runs the loading queue. The common level comes from level_ through a message query, so a
 * test sets it before the scene start or the question that depends on it. Restart flushes the
 * saves and loads a new OfferManager, which is how the tests tell stored state from state in
 * memory.
 */
#include "progression/offers/OfferManager.h"

#include <gtest/gtest.h>

#include "engine/platform/ScriptedInAppReview.h"
#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "services/ads/AdManager.h"
#include "tests/kernel/save/SaveFixture.h"

namespace {

class OfferManagerTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    engine::InAppReview::SetCurrent(&review_);
    kept_ = &engine::GameObject::Create("Kept");
    kept_->AddComponent<EventManager>();
    kept_->AddComponent<MessageManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    // The listener reads level_ at each question, so assigning the field is enough to change the
    // level the offers see.
    MessageManager::instance->Listen("CommonLevel", [this] { return level_; });
  }
  void TearDown() override {
    SaveFixture::TearDown();
    // The current review is a plain pointer to a member of this fixture, so it has to be cleared
    // before the fixture is destroyed.
    engine::InAppReview::SetCurrent(nullptr);
  }
  // Adds the offers and drives loading until it is done. The limit of 40 frames turns a load that
  // never ends into a failure instead of a hang, and EXPECT is used because ASSERT cannot return
  // from a function with a result.
  OfferManager& Start() {
    auto& offers = kept_->AddComponent<OfferManager>();
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    EXPECT_TRUE(ResourceManager::instance->IsLoadingDone());
    return offers;
  }
  // Imitates a new process while kept_ and its event, message and save managers live on. The flush
  // comes first so that pending writes are in the file the new manager reads. References from an
  // earlier Start are dangling afterwards.
  OfferManager& Restart() {
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(OfferManager::instance.Get());
    engine::GameObject::DestroyImmediate(ResourceManager::instance.Get());
    kept_->AddComponent<ResourceManager>();
    return Start();
  }
  // A scene start, then a second of frames for the delay and the review's frames.
  void SceneStart() {
    EventManager::instance->Call<Events::Core::Init>();
    RunFrames(60);
  }
  // Writes just the first count values, so a test can produce the shorter files of older versions
  // or a file that breaks off in the middle.
  static void PutOffers(int32_t version, const std::vector<int32_t>& values, size_t count) {
    GameSave save(GameSave::Type::WRITE, version);
    // bools and ints in file order: rate flag, rate level, reserved flag, reserved level, Instagram flag, level
    for (size_t i = 0; i < count; ++i) {
      // Even positions are the flags and odd ones the levels, since the file consists of flag and
      // level pairs.
      if (i % 2 == 0) {
        save.WriteBool(values[i] != 0);
      } else {
        save.WriteInt(values[i]);
      }
    }
    PutFile(OfferManager::SAVE_FILE_NAME, save.data());
  }

  int32_t level_ = 1;
  engine::ScriptedInAppReview review_;
  engine::GameObject* kept_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
};

// The first fields describe the file to write, the rest what must be in effect after loading it.
struct VersionCase {
  const char* name;
  bool hasFile;
  int32_t version;
  size_t valueCount;  // of the six stored values
  bool rate;
  int32_t rateLevel;
  bool instagram;
  int32_t instagramLevel;
  bool reservedFlag;
  int32_t reservedLevel;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class OfferVersions : public OfferManagerTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(OfferVersions, AreReadAndRewrittenAsVersionTwoKeepingTheReservedPair) {
  const VersionCase& c = GetParam();
  // Stored: rate wanted at 9, reserved false and 77, Instagram wanted at 71.
  if (c.hasFile) PutOffers(c.version, {1, 9, 0, 77, 1, 71}, c.valueCount);
  OfferManager& offers = Start();
  EXPECT_EQ(offers.shouldTryToShowRateOffer, c.rate);
  EXPECT_EQ(offers.nextRateOfferTryLevel, c.rateLevel);
  EXPECT_EQ(offers.shouldTryToShowInstagramOffer, c.instagram);
  EXPECT_EQ(offers.nextInstagramOfferTryLevel, c.instagramLevel);

  // Saving without any change in between shows that the file is rewritten as version 2 whatever
  // version was read.
  offers.Save();
  saves_->FlushNow();
  GameSave save(GameSave::Type::READ, -1);
  save.Load(OfferManager::SAVE_FILE_NAME);
  EXPECT_EQ(save.GetVersion(), 2);
  // Values are read in sequence, so the rate pair has to be consumed before the reserved pair can
  // be reached.
  save.ReadBool(false);
  save.ReadInt(0);
  // The fallback is the opposite of the expected flag, as -1 is for the level below, so a value
  // that was not written cannot pass as correct.
  EXPECT_EQ(save.ReadBool(!c.reservedFlag), c.reservedFlag);
  EXPECT_EQ(save.ReadInt(-1), c.reservedLevel);
}

// Version 0 holds only the rate pair, so the reserved pair stays at true and 50 and Instagram at
// true and 6. Version 1 adds the reserved pair, false and 77, and version 2 adds Instagram's 71.
// The short version 2 file ends after the Instagram flag, and its missing level becomes 0, not the
// default 6.
INSTANTIATE_TEST_SUITE_P(
    Files, OfferVersions,
    ::testing::Values(VersionCase{"Missing", false, 2, 0, true, 4, true, 6, true, 50},
                      VersionCase{"VersionZero", true, 0, 2, true, 9, true, 6, true, 50},
                      VersionCase{"VersionOne", true, 1, 4, true, 9, true, 6, false, 77},
                      VersionCase{"VersionTwo", true, 2, 6, true, 9, true, 71, false, 77},
                      // A missing value reads as 0.
                      VersionCase{"ShortVersionTwo", true, 2, 5, true, 9, true, 0, false, 77}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a file the rate level is 4, so level 3 asks for nothing and level 4 asks once. The later
// scene starts, one in the same process and one after a restart, show that the cleared flag holds
// in memory and in the file.
TEST_F(OfferManagerTest, TheReviewIsAskedForOnceFromTheRateLevel) {
  OfferManager& offers = Start();
  level_ = 3;
  SceneStart();
  EXPECT_EQ(review_.requests, 0);
  level_ = 4;
  SceneStart();
  EXPECT_EQ(review_.requests, 1);
  EXPECT_FALSE(offers.shouldTryToShowRateOffer);
  SceneStart();
  Restart();
  SceneStart();
  EXPECT_EQ(review_.requests, 1);
}

TEST_F(OfferManagerTest, ADueInterstitialDelaysTheReview) {
  Start();
  level_ = 4;
  auto& ads = engine::GameObject::Create("Ads").AddComponent<AdManager>();
  ads.startedLevel = 100;
  ads.interstitialAdReady = true;
  ads.interstitialTimerStart = -100000;
  // Confirms that the fields set above really make an interstitial due, as otherwise the missing
  // review would have another cause.
  ASSERT_TRUE(ads.ShouldShowInterstitialAd());
  SceneStart();
  EXPECT_EQ(review_.requests, 0);
  // With no ad ready the next scene start asks for the review, so the delayed one was postponed
  // and not used up.
  ads.interstitialAdReady = false;
  SceneStart();
  EXPECT_EQ(review_.requests, 1);
}

struct InstagramCase {
  const char* name;
  int32_t next;
  int32_t level;
  bool stillWanted;
  int32_t nextAfter;
};

void PrintTo(const InstagramCase& c, std::ostream* os) { *os << c.name; }

class InstagramSchedule : public OfferManagerTest, public ::testing::WithParamInterface<InstagramCase> {};

TEST_P(InstagramSchedule, AdvancesOrStops) {
  const InstagramCase& c = GetParam();
  OfferManager& offers = Start();
  offers.nextInstagramOfferTryLevel = c.next;
  level_ = c.level;
  // The schedule is only meaningful for an offer that is due, so each case has to begin at or past
  // its next level.
  ASSERT_TRUE(offers.ShouldShowInstagramOffer());
  offers.OnShowInstagramOffer();
  EXPECT_EQ(offers.shouldTryToShowInstagramOffer, c.stillWanted);
  EXPECT_EQ(offers.nextInstagramOfferTryLevel, c.nextAfter);
  offers.OnInstagramOfferAccepted();
  EXPECT_FALSE(offers.ShouldShowInstagramOffer());
}

// An offer due at 6 and shown at 15 moves on to 21, but shown at 16, ten levels late, it stops.
// The row from 16 to 30 is 14 levels late and stops too. Where it stops, the next level keeps its
// old value.
INSTANTIATE_TEST_SUITE_P(Shows, InstagramSchedule,
                         ::testing::Values(InstagramCase{"SixToTwentyOne", 6, 6, true, 21},
                                           InstagramCase{"FirstSeenAtSixteenStops", 6, 16, false, 6},
                                           InstagramCase{"FirstSeenAtFifteenGoesOn", 6, 15, true, 21},
                                           InstagramCase{"TwentyOneToSeventyOne", 21, 21, true, 71},
                                           InstagramCase{"AnEarlyOddLevelStops", 16, 30, false, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
