/*
 * Tests how SfxManager shares eight audio sources among sounds, finds effects in its sets and
 * arrives at a gain. A played sound takes a free source, or a busy one when none is free, and a
 * sweep on game time returns ended sources to the free list. Clips run in real time, so tests
 * change the time scale to separate the end of a clip from the sweep. A handle refers to a source
 * rather than to one sound, which matters once sources are reused. Most tests call the fixture's
 * Load first; those about the state before loading or the warm-up do not.
 */
#include "kernel/audio/SfxManager.h"

#include <gtest/gtest.h>

#include "tests/kernel/audio/SfxFixture.h"

namespace {

using SfxManagerTest = SfxFixture;

// One arrangement of eight busy sources and the choice expected for a ninth sound. For example,
// mask 0x07 makes sounds 0 to 2 loop, so the oldest one-shot is on source 3.
struct NinthCase {
  const char* name;
  unsigned loopingMask;  // bit i: the i-th sound loops
  int ended;             // the i-th sound has ended, unswept (a short one, or a loop stopped); -1 for none
  int expected;          // the source the ninth sound takes
};
void PrintTo(const NinthCase& c, std::ostream* out) { *out << c.name; }

class NinthSound : public SfxFixture, public testing::WithParamInterface<NinthCase> {};

// The first busy source that is either silent or a one-shot; the oldest when all eight loop.
TEST_P(NinthSound, TakesTheOldestBusySourceThatIsNotLooping) {
  const NinthCase& c = GetParam();
  Load();
  for (int i = 0; i < SfxManager::SOURCE_COUNT; ++i) {
    // With 0x1F the bits 0 to 4 are set, so the first five sounds loop and the last three do not.
    bool loops = c.loopingMask & (1u << i);
    // A one-shot that should have ended gets the 0.5 s clip and runs out by itself. A loop never
    // runs out, so it is stopped by hand below. With ended at -1 neither happens.
    auto handle = sfx_->Play(i == c.ended && !loops ? "short" : "long");
    // Also guards the dereference that follows: an empty handle gives -1, which equals no i.
    ASSERT_EQ(SourceIndex(handle), i);
    handle->SetLoop(loops);
    if (i == c.ended && loops) sfx_->Stop(*handle);
  }
  // With game time frozen the sweep waits, while the short clip ends in real time.
  engine().clock().SetTimeScale(0);
  // Longer than the 0.5 s clip and shorter than the 2 s one, so only the chosen sound has ended.
  // All eight sources still count as busy, so the ninth sound has to take one over.
  RunSeconds(0.6);
  auto ninth = sfx_->Play("short");
  EXPECT_EQ(SourceIndex(ninth), c.expected);
  // A source that is taken over moves to the back, which keeps the list ordered from oldest to
  // newest sound.
  EXPECT_EQ(sfx_->busySources().back(), ninth->source);
}

INSTANTIATE_TEST_SUITE_P(Sources, NinthSound,
                         testing::Values(NinthCase{"AllOneShots", 0x00, -1, 0},
                                         NinthCase{"FinishedButNotSwept", 0x1F, 5, 5},
                                         NinthCase{"OldestLoopsSkipped", 0x07, -1, 3},
                                         NinthCase{"StoppedLoop", 0xFF, 6, 6},
                                         NinthCase{"AllLoop", 0xFF, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SfxManagerTest, FreeSourcesAreTakenInOrderBeforeAnyIsShared) {
  Load();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SourceIndex(sfx_->Play("long")), i);
  EXPECT_EQ(sfx_->availableSources().size(), 5u);
  EXPECT_EQ(sfx_->busySources().size(), 3u);
}

TEST_F(SfxManagerTest, ALoopKeepsItsSourceThroughManyOneShots) {
  Load();
  auto loop = sfx_->Play("long");
  loop->SetLoop(true);
  // Sounds start every 0.05 s for about 2 s, faster than they end, so the eight sources run out
  // and are taken over again and again. The loop is the oldest at first and must be passed over.
  for (int i = 0; i < 40; ++i) {
    sfx_->Play(i % 2 ? "short" : "long");
    RunSeconds(0.05);
  }
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_EQ(backend_->SettingsOf(loop->source->id()).clip, "long.wav");
}

TEST_F(SfxManagerTest, TheSweepFreesEndedSourcesOnGameTime) {
  Load();
  for (int i = 0; i < SfxManager::SOURCE_COUNT; ++i) sfx_->Play("short");
  // At this scale 1 s of real time is 0.05 s of game time, less than the 0.1 s the sweep waits
  // for.
  engine().clock().SetTimeScale(0.05f);
  RunSeconds(1.0);  // the clips ended at 0.5 s, but 0.1 s of game time takes 2 s here
  EXPECT_TRUE(sfx_->availableSources().empty());
  // Makes 2.2 s of real time in all, which is 0.11 s of game time, so the sweep has run.
  RunSeconds(1.2);
  EXPECT_EQ(sfx_->availableSources().size(), 8u);
  EXPECT_TRUE(sfx_->busySources().empty());
}

TEST_F(SfxManagerTest, InitStopsEverySoundAndFreesTheEightInOrder) {
  Load();
  // The first sound loops, to show that Init frees loops as well as one-shots.
  for (int i = 0; i < 5; ++i) sfx_->Play("long")->SetLoop(i == 0);
  EventManager::instance->Call<Events::Core::Init>();
  EXPECT_TRUE(sfx_->busySources().empty());
  ASSERT_EQ(sfx_->availableSources().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(sfx_->availableSources()[i], sfx_->sources()[i]);
    EXPECT_FALSE(sfx_->sources()[i]->IsPlaying());
  }
}

// One row of the gain table. startGain is what the backend recorded when the sound began,
// modifiedGain what it holds after the handle's modifier is set.
struct GainCase {
  const char* effect;
  bool soundOn;
  float modifier;
  float startGain;
  float modifiedGain;
};

TEST_F(SfxManagerTest, GainIsPreferenceTimesEffectTimesClipTimesModifier) {
  Load();
  // "short" has no volume of its own in the set, so its 0.5 is the factor present in every row
  // with sound on. "quiet" adds 0.5 for the effect and 0.4 for the clip: 0.5 * 0.5 * 0.4 = 0.1,
  // and a modifier of 0.5 halves that to 0.05.
  const GainCase cases[] = {{"short", true, 1, 0.5f, 0.5f},
                            {"quiet", true, 0.5f, 0.5f * 0.5f * 0.4f, 0.5f * 0.5f * 0.4f * 0.5f},
                            {"short", false, 1, 0, 0},
                            {"quiet", false, 2, 0, 0}};
  for (const GainCase& c : cases) {
    preferences_->sound = c.soundOn;
    RunFrames(1);  // the mixer follows the preference every frame
    // Counted after the frame, because a sweep during it could change the number.
    size_t busyBefore = sfx_->busySources().size();
    auto handle = sfx_->Play(c.effect);
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(backend_->starts().back().gain, c.startGain) << c.effect << c.soundOn;
    handle->SetVolumeModifier(c.modifier);
    EXPECT_FLOAT_EQ(GainOf(handle), c.modifiedGain) << c.effect << c.soundOn;
    // Sound off still takes a source; the mixer holds the rest at silence.
    EXPECT_EQ(sfx_->busySources().size(), std::min<size_t>(busyBefore + 1, 8));
    EXPECT_FLOAT_EQ(audio_->mixer().Gain(audio_->mixer().Group("Sfx", "SfxVolume")), c.soundOn ? 1 : 0);
  }
}

TEST_F(SfxManagerTest, SoundOffSilencesPlayingSoundsThroughTheMixer) {
  Load();
  auto handle = sfx_->Play("long");
  handle->SetLoop(true);
  EXPECT_FLOAT_EQ(GainOf(handle), 0.5f);
  // Nothing touches the handle here: the running loop goes silent and comes back through the mixer
  // alone, one frame after each change.
  preferences_->sound = false;
  RunFrames(1);
  EXPECT_FLOAT_EQ(GainOf(handle), 0);
  preferences_->sound = true;
  RunFrames(1);
  EXPECT_FLOAT_EQ(GainOf(handle), 0.5f);
}

TEST_F(SfxManagerTest, PlayByIdLooksOnlyInDefaultSets) {
  Load();
  auto game = std::make_shared<SfxConfig>();
  game->id = "game";
  game->soundEffects.push_back({"only-in-game", 1, {{"short.wav", 1, nullptr}}});
  sfx_->AddConfig(game);
  auto laterDefault = std::make_shared<SfxConfig>();
  laterDefault->id = "default";
  laterDefault->soundEffects.push_back({"later", 1, {{"long.wav", 1, nullptr}}});
  // The same id as in the fixture's set but with another clip, so the clip that starts tells which
  // set was used.
  laterDefault->soundEffects.push_back({"short", 1, {{"long.wav", 1, nullptr}}});
  sfx_->AddConfig(laterDefault);

  // The effect exists, but in the set "game", and a lookup by effect id alone goes through sets
  // with the id "default" only.
  EXPECT_FALSE(sfx_->Play("only-in-game"));
  EXPECT_FALSE(sfx_->Play("unknown"));
  EXPECT_FALSE(sfx_->Play("nothing", "short"));
  ASSERT_TRUE(sfx_->Play("game", "only-in-game"));
  EXPECT_EQ(backend_->starts().back().clip, "short.wav");  // loaded when added after loading
  // Two sets share the id "default" and both are searched, so an effect found only in the later
  // one still plays.
  ASSERT_TRUE(sfx_->Play("later"));
  EXPECT_EQ(backend_->starts().back().clip, "long.wav");
  ASSERT_TRUE(sfx_->Play("short"));  // the first default set that has it wins
  EXPECT_EQ(backend_->starts().back().clip, "short.wav");
}

TEST_F(SfxManagerTest, PlayBySetLooksOnlyInTheFirstSetOfThatId) {
  Load();
  auto first = std::make_shared<SfxConfig>();
  first->id = "game";
  first->soundEffects.push_back({"a", 1, {{"short.wav", 1, nullptr}}});
  auto second = std::make_shared<SfxConfig>();
  second->id = "game";
  second->soundEffects.push_back({"b", 1, {{"long.wav", 1, nullptr}}});
  sfx_->AddConfig(first);
  sfx_->AddConfig(second);
  EXPECT_TRUE(sfx_->Play("game", "a"));
  // Unlike the lookup by effect id alone, this one does not go on to a second set with the same
  // id, so "b" stays out of reach.
  EXPECT_FALSE(sfx_->Play("game", "b"));
}

TEST_F(SfxManagerTest, AHandleWhoseSourceMovedOnActsOnTheNewSound) {
  Load();
  auto first = sfx_->Play("long");
  // Fills the other seven sources, so the next sound takes over the oldest one-shot, which is the
  // first.
  for (int i = 1; i < 8; ++i) sfx_->Play("long");
  auto ninth = sfx_->Play("short");
  ASSERT_EQ(ninth->source, first->source);
  // The old handle still points at the shared source, so the pitch, the loop flag and the later
  // Stop all reach the ninth sound.
  first->SetPitch(2);
  first->SetLoop(true);
  auto settings = backend_->SettingsOf(ninth->source->id());
  EXPECT_EQ(settings.clip, "short.wav");
  EXPECT_FLOAT_EQ(settings.pitch, 2);
  EXPECT_TRUE(settings.loop);
  sfx_->Stop(*first);
  EXPECT_FALSE(ninth->IsPlaying());
}

TEST_F(SfxManagerTest, EffectsWithoutRecordingsOrSourcesPlayNothing) {
  EXPECT_FALSE(sfx_->Play("short"));  // before the loading step: no set, no source
  // An effect passed as an object needs no set, so this shows that a missing source alone is
  // enough to refuse.
  SoundEffect loose{"loose", 1, {{"short.wav", 1, nullptr}}};
  EXPECT_FALSE(sfx_->Play(loose));
  Load();
  // With no clip to choose the call returns before it takes a source, as the empty busy list
  // shows. A clip whose file is missing does take one.
  EXPECT_FALSE(sfx_->Play("silent-effect"));
  EXPECT_EQ(sfx_->busySources().size(), 0u);
  auto missing = sfx_->Play("missing-file");  // logged at loading; it takes a source and is silent
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->IsPlaying());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Audio clip nowhere.wav: cannot be read"));
}

TEST_F(SfxManagerTest, LoadingWarmsUpWithASilentClick) {
  // Calls the manager directly, because the fixture's Load would go on to free the click's source
  // and clear the recorded starts.
  sfx_->Load();
  ASSERT_EQ(backend_->starts().size(), 1u);
  EXPECT_EQ(backend_->starts()[0].clip, "click.wav");
  EXPECT_EQ(backend_->starts()[0].gain, 0);
  EXPECT_EQ(sfx_->busySources().size(), 1u);
}

TEST_F(SfxManagerTest, ExtraRandomNeverRepeatsTheLastRecording) {
  Load();
  SoundEffect pair{"pair", 1, {{"short.wav", 1, nullptr}, {"long.wav", 1, nullptr}}};
  // This effect belongs to no set, so its clips are loaded here by hand.
  SfxManager::LoadAudio(pair.clips);
  std::string last;
  // With two clips, never repeating means strict alternation. A fair random pick would get through
  // 20 plays without a repeat only about once in 524,288 runs.
  for (int i = 0; i < 20; ++i) {
    sfx_->Play(pair, true);
    EXPECT_NE(backend_->starts().back().clip, last);
    last = backend_->starts().back().clip;
  }
}

// Replaces the default set with one that has no "click", the effect the warm-up plays.
class SfxWithoutClick : public SfxFixture {
  std::string DefaultSet() const override {
    return R"({"id": "default", "soundEffects": [{"id": "short", "clips": [{"audioClip": "short.wav"}]}]})";
  }
};

TEST_F(SfxWithoutClick, TheWarmUpSkipsAMissingClick) {
  sfx_->Load();
  EXPECT_TRUE(backend_->starts().empty());
  // Init has not been sent, so eight free sources mean that the warm-up took none.
  EXPECT_EQ(sfx_->availableSources().size(), 8u);
  EXPECT_TRUE(sfx_->Play("short"));
}

}  // namespace
