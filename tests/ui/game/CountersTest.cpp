// The gem and key counters and the particles that fly to them.
#include <gtest/gtest.h>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/UiEvents.h"
#include "tests/ui/game/MenuFixture.h"
#include "ui/game/inventory/GemGroup.h"
#include "ui/game/inventory/InventoryEffectsManager.h"
#include "ui/game/inventory/KeyGroup.h"

namespace {

class Counters : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Init();
    Advance(0.5);
  }
  std::string GemLabel() { return Widget("Inventory/Gems/Text").GetComponent<engine::Text>()->text; }
  std::string KeyLabel() { return Widget("Inventory/Keys/Text").GetComponent<engine::Text>()->text; }
  glm::vec3 GemScale() { return Widget("Inventory/Gems/Text").transform().localScale(); }
  // Raises just the event that changes the gem count. Effects().AddGems is the other half: it
  // sends the particles and leaves the count alone.
  void AddGems(int32_t count) { events_->Call(Events::Progression::AddGems(count)); }
  InventoryEffectsManager& Effects() { return *InventoryEffectsManager::instance; }
};

TEST_F(Counters, AGemPickedUpCountsAtOncePopsAndRaisesThePitchWhileTheyComeQuickly) {
  AddGems(1);
  RunFrames(1);
  EXPECT_EQ(GemLabel(), "1");
  // Near the peak of the pop; one frame has already passed, hence the tolerance.
  EXPECT_NEAR(GemScale().x, 1.2f, 0.03f);
  Advance(0.25);
  EXPECT_FLOAT_EQ(GemScale().x, 1);
  // Follows the first gem by about 0.25 s, inside the half second, so its pitch rises to 1.02.
  AddGems(1);
  Advance(0.6);  // a pause longer than half a second: back to pitch 1
  AddGems(1);
  EXPECT_EQ(services_.sounds,
            (std::vector<std::string>{"default/gem-pickup@1.00", "default/gem-pickup@1.02", "default/gem-pickup@1.00"}));
}

TEST_F(Counters, ARewardWaitsForItsFirstParticleAndASpendRunsDownAtOnce) {
  AddGems(30);
  Advance(0.5);
  EXPECT_EQ(GemLabel(), "0") << "waiting for a particle";
  // Stands in for an arriving particle, as this test sends none.
  events_->Call<Events::UI::GemParticleAbsorbed>();
  Advance(0.8);
  EXPECT_EQ(GemLabel(), "30");
  EXPECT_EQ(services_.vibrations.size(), 1u);

  AddGems(20);
  Advance(1.9);
  EXPECT_EQ(GemLabel(), "30") << "no particle within 2 s yet";
  // 2.9 s in all: the 2 s wait, then time for the label to run up to 50.
  Advance(1.0);
  EXPECT_EQ(GemLabel(), "50") << "the wait ends after 2 s";

  events_->Call(Events::Progression::SpendGems(40));
  Advance(0.45);
  EXPECT_EQ(GemLabel(), "10");
}

TEST_F(Counters, FlyingGemsReachTheCounterAndRunTheCountUp) {
  int absorbed = 0;
  events_->AddListener<Events::UI::GemParticleAbsorbed>(EventOwner::Plain(this, "test"), [&] { ++absorbed; });
  AddGems(30);
  // Sends the particles for the gems counted above; both calls are needed for a full reward.
  Effects().AddGems(Widget("WinMenu").transform().position(), 30);
  Advance(1.6);
  EXPECT_EQ(GemLabel(), "30") << "counted up on the first arrival, well before the 2 s fallback";
  Advance(2);
  // One arrival for each of the 30 gems, and none left flying.
  EXPECT_EQ(absorbed, 30);
  EXPECT_EQ(Effects().LiveParticleCount(), 0);
}

TEST_F(Counters, AKeyShowsOnTheCounterOnlyWhenItsParticleLands) {
  // Set before Init(), after which the counter shows the starting value.
  services_.keyCount = 2;
  Init();
  Advance(0.3);
  EXPECT_EQ(KeyLabel(), "2/3");
  services_.keyCount = 3;
  // The key starts from a point in the world, so a main camera is made before it is sent off.
  engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
  Effects().AddKey({0, 0, 10});
  EXPECT_EQ(KeyLabel(), "2/3");
  Advance(4);
  EXPECT_EQ(KeyLabel(), "3/3");
  EXPECT_EQ(services_.sounds.back(), "chest-room/key-collect@1.00");
  // The label must follow within the call itself; no frame runs before the check.
  events_->Call(Events::ChestRoom::KeyCountChanged(0));
  EXPECT_EQ(KeyLabel(), "0/3");
  EXPECT_EQ(services_.sounds.back(), "chest-room/key-collect@1.00") << "a drop is silent";
}

TEST_F(Counters, AFourthBurstMakesAPairThatIsReusedAndEndClearsEverySystem) {
  glm::vec3 from = Widget("WinMenu").transform().position();
  // No frame runs between the bursts, so no pair can come free and the fourth burst needs a new
  // one.
  for (int i = 0; i < 4; ++i) Effects().AddGems(from, 30);
  EXPECT_EQ(Effects().GemEffectCount(), 4);
  Advance(0.1);
  EXPECT_GT(Effects().LiveParticleCount(), 0);
  events_->Call<Events::Core::End>();
  EXPECT_EQ(Effects().LiveParticleCount(), 0) << "the pair made on demand too";
  // Gives the pairs time to return to the free list; bursts sent too early would create more and
  // push the count above 4.
  Advance(3);
  for (int i = 0; i < 4; ++i) Effects().AddGems(from, 2);
  EXPECT_EQ(Effects().GemEffectCount(), 4) << "the four pairs are back on the free list";
}

}  // namespace
