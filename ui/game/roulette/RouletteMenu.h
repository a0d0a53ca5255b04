#pragma once
// The prize wheel's screen: eight sectors of 45 degrees paying gems or a locked skin, the free
// spin, the extra spin paid by a rewarded video, the countdown to the next free spin and a back
// button. A spin turns the wheel for 5 s onto a weighted sector not yet won in the period, marks
// it won and pays it; the timer, the won sector and the prize are written as one save group, so
// after a kill the spin either never happened or is won and paid.
//
// The resting angle follows `lastWaitCycleRotationSet`: each spin moves it on by one and a free
// spin moves the period count on too, so after a free spin the wheel keeps where it stopped and
// after an extra spin the next opening takes the period's seeded angle again.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/particles/Particle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class CanvasGroup;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine
class RoulettePart;
class UnlockableSkin;

class RouletteMenu final : public UiElement {
  COMPONENT_TYPE(RouletteMenu)
 public:
  struct SkinPrize {
    SkinPrize(std::string packId, UnlockableSkin* skin) : packId(std::move(packId)), skin(skin) {}
    std::string packId;
    UnlockableSkin* skin;
  };

  static constexpr float SECTOR_DEGREES = 45;
  static constexpr float SPIN_SECONDS = 5;
  // Three whole turns before the wheel stops on the winner.
  static constexpr float SPIN_TURNS_DEGREES = 1080;
  static constexpr float EFFECTS_DELAY = 1;
  static constexpr float SPIN_END_PAUSE = 0.5f;
  static constexpr float REFRESH_HIDE_SECONDS = 0.4f;
  static constexpr float BLINK_SECONDS = 0.5f;
  static constexpr int HALO_BUFFER = 100;
  static constexpr float HALO_FADE_LIFETIME = 0.1f;
  static constexpr int SKIN_BURST_PARTICLES = 50;
  static constexpr const char* VIDEO_PLACEMENT = "roulette";
  static constexpr const char* READY_CLOCK_TEXT = "00:00:00";

  bool spinning = false;
  engine::Handle<engine::CanvasGroup> spinButton, extraSpinButton, timeGroup, backButton, rotationEffects,
      rouletteGroup;
  engine::Handle<engine::GameObject> rotary;
  engine::Handle<engine::ParticleSystem> haloParticles;
  float initialHaloParticlesRate = -1;
  std::vector<engine::Particle> haloParticlesCache;
  engine::Sequence clockColorSequence;
  std::map<int32_t, SkinPrize> selectedSkinPrizes;
  std::vector<SkinPrize> availableSkinPrizes;
  int32_t lastWaitCycleRotationSet = -1;

  void OnShow() override;
  void OnHide() override;
  // Consumed always; hides the screen unless a spin is under way.
  bool HandleBackButton() override;

  void OnBackPressed() { Hide(); }
  void OnSpinPressed();
  void OnExtraSpinPressed();
  void Hide();
  void Spin();
  std::vector<SkinPrize> GetRandomLockedSkins(int32_t count, int32_t seed);

  // The clock's text for a time left, as hours, minutes and seconds (days are not shown).
  static std::string FormatTimeLeft(int64_t ticks);
  // The sector a spin drew and has not paid yet; -1 when none.
  int32_t PendingWinner() const { return pendingWinner_; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void InitElements();
  void FindElements();
  void InitButtons();
  void InitParts();
  void InitRewards();
  void ShowSkinModel(engine::GameObject& sector, const SkinPrize& prize);
  void ShowGemFace(engine::GameObject& sector, int32_t index, bool gem);
  RoulettePart* Part(int32_t index) const;

  engine::Routine SpinInternal();
  void OnSpinStart();
  void OnSpinEnd();
  void StartRotationEffects();
  // Marks the drawn sector won and pays it, all written as one save group.
  void Settle();
  void Pay(int32_t winner);
  void PayGems(int32_t winner, int32_t amount);
  void PaySkin(int32_t winner, const SkinPrize& prize);

  engine::Routine UpdateClock();
  void StartBlinking(engine::Text& text);
  void StopBlinking(engine::Text* text);
  engine::Routine WaitForReady();
  engine::Routine Refresh();
  void SetHaloParticlesEmission(bool on);

  bool skinPrizesDrawn_ = false;
  int32_t pendingWinner_ = -1;
};
