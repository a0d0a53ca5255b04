#pragma once
// A five-star rating panel; four or five stars open the store's rating page. No flow of the game
// shows it (the rate offer uses the store's review flow), but the panel manager can.
#include <cstdint>

#include "engine/routine/Routine.h"
#include "ui/framework/panels/UiElement.h"

class RateOffer final : public UiElement {
  COMPONENT_TYPE(RateOffer)
 public:
  static constexpr int32_t STAR_COUNT = 5;
  static constexpr float CLOSE_BUTTON_DELAY = 3;

  int32_t selectedRating = 0;

  void OnShow() override;
  void OnStarClicked(int32_t index);
  void OnRateClicked();
  void OnCloseClicked();

 protected:
  void OnFirstFrame() override;

 private:
  void ShowStars(int32_t activeCount);
  engine::Routine ShowCloseButton();
};
