/*
 * Runs the finish line on events once OnFirstFrame has looked up its two cannons. Initialisation
 * and a win switch the confetti through SetConfettiActive, which passes over a cannon that was not
 * found, while the start of a run sets the position.
 */
#include "gameplay/palette/FinishLineEffects.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "gameplay/track/EnvironmentController.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"

namespace gameplay {

void FinishLineEffects::OnFirstFrame() {
  confetti1 = gameObject().Find("ConfettiCannon1");
  confetti2 = gameObject().Find("ConfettiCannon2");
  if (!confetti1 || !confetti2) engine::Log::Error("The finish line lacks a confetti cannon", ToString());
  SetConfettiActive(false);
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { SetConfettiActive(false); });
  bus.AddListener<Events::Progression::Start>(this, [this] {
    float length = EnvironmentController::instance ? EnvironmentController::instance->currentLevelTrackLength : 0;
    // A track of 120 puts the line at z = 120.5; without an environment controller it stands at
    // 0.5.
    transform().SetPosition({0, 0, length + LINE_BEYOND_TRACK});
  });
  bus.AddListener<Events::Progression::Win>(this, [this] { SetConfettiActive(true); });
}

void FinishLineEffects::SetConfettiActive(bool active) {
  if (confetti1) confetti1->SetActive(active);
  if (confetti2) confetti2->SetActive(active);
}

}  // namespace gameplay
