// The ad at game-scene starts: the gates, the waits, the show and its events, taps and play.

#include "engine/ui/Text.h"
#include "engine/ui/UiTexture.h"
#include "engine/video/VideoPlayer.h"
#include "tests/crosspromo/manager/LumoraFixture.h"

namespace {

// The tests compare these strings whole, so the order of the fields and the separators are part of
// what is checked.
constexpr const char* READY = "Lumora:com.example.harbour:Ready:harbour-hop.mp4";
constexpr const char* IMPRESSION = "Lumora:com.example.harbour:Impression:harbour-hop.mp4";
constexpr const char* CLICK = "Lumora:com.example.harbour:Click:harbour-hop.mp4";

using Events = std::vector<std::string>;

class LumoraShow : public LumoraFixture {
 protected:
  // Looks before it runs a frame, so 0 means the view was already up. The state after the last
  // frame is not looked at: with a limit of 40 the latest answer is 39, and a view that appears in
  // the 40th frame gives -1.
  int FramesUntilShown(int limit = 120) {
    for (int frame = 0; frame < limit; ++frame) {
      if (ViewShown()) return frame;
      RunFrames(1);
    }
    return -1;
  }
};

// The increment counts only for a store in the banner group with banners on. There 2 shows at the
// 2nd and 4th Init, 1 at each one, and 0 at none. With banners off, or on MYKET, an increment of 2
// holds nothing back.
TEST_F(LumoraShow, ABannerStoreShowsOnlyAtEveryIncrementThStart) {
  struct Case {
    AppStore store;
    bool banners;
    int32_t increment;
    std::vector<bool> shown;  // at the 1st, 2nd, ... Init
  };
  const Case cases[] = {
      {AppStore::GOOGLE_PLAY, true, 2, {false, true, false, true}},
      {AppStore::GOOGLE_PLAY, true, 1, {true, true, true}},
      {AppStore::GOOGLE_PLAY, true, 0, {false, false, false}},
      {AppStore::GOOGLE_PLAY, false, 2, {true, true, true}},
      {AppStore::MYKET, true, 2, {true, true, true}},
  };
  for (const Case& c : cases) {
    SetApp(c.store, c.banners, c.increment);
    Start();
    for (size_t i = 0; i < c.shown.size(); ++i) {
      Init();
      // A show comes within about 18 frames when it comes at all, so 40 frames are enough to tell
      // a refusal from a wait.
      EXPECT_EQ(FramesUntilShown(40) >= 0, c.shown[i]) << static_cast<int>(c.store) << " " << c.increment << " " << i;
    }
    // Each case builds its own objects with Start, so those of the last case go at once, not at a
    // frame end. The canvas pointer would otherwise name a destroyed object.
    engine::GameObject::DestroyImmediate(kept_);
    engine::GameObject::DestroyImmediate(canvas_);
    canvas_ = nullptr;
  }
}

TEST_F(LumoraShow, AnAdShowsAQuarterSecondInWithItsNameVideoAndEvents) {
  Start();
  Init();
  // At 60 frames a second 0.25 s is 15 frames, and the preparing frame makes 16. The upper bound
  // leaves two frames of slack.
  const int frames = FramesUntilShown();
  // 0.25 s of frames counted after the frame that prepared the view.
  EXPECT_GE(frames, 16);
  EXPECT_LE(frames, 18);
  EXPECT_EQ(analytics_.designs, Events{READY});
  EXPECT_EQ(view_->nameText()->text, "Game harbour");
  EXPECT_FALSE(view_->nameText()->richText);
  EXPECT_TRUE(view_->player()->isPlaying());
  EXPECT_EQ(manager_->state().ads[0].showCount, 1);
  // The count must be in the stored state as soon as the ad shows, not only in memory.
  EXPECT_EQ(Stored().ads[0].showCount, 1);
  // 61 frames are just over one second, the time on screen after which the impression is reported.
  RunFrames(61);
  EXPECT_EQ(analytics_.designs, (Events{READY, IMPRESSION}));
  // The menus' seam changes only the view's opacity.
  manager_->HideAd();
  EXPECT_TRUE(ViewShown());
  PlayStarts();
  EXPECT_FALSE(ViewShown());
}

TEST_F(LumoraShow, ATapInTheFirstSecondReportsOneImpressionThenTheClick) {
  SetApp(AppStore::GOOGLE_PLAY, false, 2);
  Start();
  Init();
  ASSERT_GE(FramesUntilShown(), 0);
  // A tap before the second is over brings the impression forward, so the click never comes
  // without one before it. The second tap must add neither an event nor another opened page.
  view_->OnClick();
  view_->OnClick();  // a second tap does nothing
  EXPECT_EQ(analytics_.designs, (Events{READY, IMPRESSION, CLICK}));
  EXPECT_FALSE(ViewShown());
  EXPECT_EQ(opener_.opened(), std::vector<std::string>{"market://details?id=com.example.harbour"});
  // 90 frames pass the moment when the impression would have come by itself, and the count of
  // three shows that it is not sent twice.
  RunFrames(90);
  EXPECT_EQ(analytics_.designs.size(), 3u);
  EXPECT_TRUE(Stored().ads[0].clicked);
  // A tapped ad is out for good.
  Restart();
  Init();
  EXPECT_EQ(FramesUntilShown(), -1);
}

TEST_F(LumoraShow, PlayStartingBeforeTheShowCountsNothing) {
  Start();
  Init();
  // Five frames are about 0.08 s, inside the quarter-second wait. The 60 frames after the start of
  // play would be ample for a wait that had not been cancelled. Ready is still reported, as the
  // view was prepared before.
  RunFrames(5);
  PlayStarts();
  RunFrames(60);
  EXPECT_FALSE(ViewShown());
  EXPECT_EQ(analytics_.designs, Events{READY});
  EXPECT_EQ(manager_->state().ads[0].showCount, 0);
}

TEST_F(LumoraShow, ARestartDuringTheWaitShowsOnce) {
  Start();
  Init();
  RunFrames(5);
  // The second Init comes while the first wait is running. The 30 frames after the show give a
  // leftover first wait time to end, which would raise the count to 2.
  Init();
  ASSERT_GE(FramesUntilShown(), 0);
  RunFrames(30);
  EXPECT_EQ(manager_->state().ads[0].showCount, 1);
}

TEST_F(LumoraShow, TheRoadMapHoldsTheShowAndItsTimeDoesNotCount) {
  Start();
  bool roadMap = true;
  // The listener holds the local variable by reference, so changing it below is all it takes to
  // close the map.
  messages_->Listen("IsRoadMapVisible", [&roadMap] { return roadMap; });
  Init();
  RunFrames(60);
  EXPECT_FALSE(ViewShown());
  roadMap = false;
  // The full quarter second still has to pass once the map is gone. Had the 60 held frames
  // counted, the ad would appear almost at once.
  const int frames = FramesUntilShown();
  EXPECT_GE(frames, 14);
  EXPECT_LE(frames, 17);
}

TEST_F(LumoraShow, WeightsSummingBelowZeroShowNothing) {
  // 5 and -10 add up to -5, so no ad is chosen although one weight is positive. No view is
  // prepared either, hence no Ready event.
  config_.defaultAdData = {PromotedAd("harbour-hop.mp4", "harbour", 5), PromotedAd("comet-courier.mp4", "comet", -10)};
  Start();
  Init();
  EXPECT_EQ(FramesUntilShown(60), -1);
  EXPECT_TRUE(analytics_.designs.empty());
}

TEST_F(LumoraShow, AVideoThePlayerRefusesIsReportedAndNeverShown) {
  config_.defaultAdData = {PromotedAd("broken.mp4", "broken", 5)};
  // The folder may not exist before Start, and a stream opened in a missing folder would write
  // nothing without an error. The file itself is playlist text under a video's name.
  std::filesystem::create_directories(Persistent("").parent_path());
  std::ofstream(Persistent("broken.mp4")) << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n/etc/passwd\n";
  Start();
  Init();
  EXPECT_EQ(FramesUntilShown(60), -1);
  EXPECT_TRUE(analytics_.designs.empty());
  ASSERT_EQ(analytics_.errors.size(), 1u);
  EXPECT_NE(analytics_.errors[0].find("broken.mp4"), std::string::npos);
  EXPECT_EQ(Stored().ads[0].showCount, 0);
  Init();  // out of the choice for the run
  EXPECT_EQ(FramesUntilShown(60), -1);
  EXPECT_EQ(analytics_.errors.size(), 1u);
}

TEST_F(LumoraShow, TheClearedPictureIsWhite) {
  engine::UiTexture texture(2, 2);
  LumoraAd::ClearRenderTexture(texture);
  for (uint8_t value : texture.pixels()) EXPECT_EQ(value, 255);
}

}  // namespace
