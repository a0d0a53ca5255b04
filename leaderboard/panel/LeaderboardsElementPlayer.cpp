/*
 * Drives the player's own row, whose name can be edited in place. Init puts the stored name in the
 * field and binds the rename button; edits then go to the leaderboard manager as they are typed.
 * Animate counts score and rank from the values on display to new ones, with all its tweens
 * targeting the row's transform.
 */
#include "leaderboard/panel/LeaderboardsElementPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "leaderboard/manager/LeaderboardsManager.h"
#include "ui/game/common/MenuWidgets.h"

engine::InputField* LeaderboardsElementPlayer::NameField() {
  engine::GameObject* field = MenuWidgets::Child(gameObject(), "Player/NameField");
  return field ? field->GetComponent<engine::InputField>() : nullptr;
}

void LeaderboardsElementPlayer::Init(int32_t rank, int32_t score, const std::string& name,
                                     const std::string& flagSprite) {
  // A row without a name field skips this part but still gets its rank and score from the base
  // Init.
  if (engine::InputField* field = NameField()) {
    if (LeaderboardsManager* manager = LeaderboardsManager::instance.Get()) field->SetText(manager->GetPlayerName());
    if (!nameFieldBound_) {
      // Bound once (each showing calls Init again), after the stored name is in so showing writes nothing.
      field->onValueChanged.AddListener([this](const std::string& text) { OnNameChanged(text); });
      MenuWidgets::Bind(gameObject(), "Player/RenameButton", [this] { OnRenameClicked(); });
      nameFieldBound_ = true;
    }
  }
  LeaderboardsElementBase::Init(rank, score, name, flagSprite);
}

void LeaderboardsElementPlayer::OnRenameClicked() {
  if (engine::InputField* field = NameField()) field->ActivateInputField();
}

void LeaderboardsElementPlayer::OnNameChanged(const std::string&) {
  LeaderboardsManager* manager = LeaderboardsManager::instance.Get();
  engine::InputField* field = NameField();
  if (manager && field) manager->SetPlayerName(field->text());
}

void LeaderboardsElementPlayer::Animate(int32_t newRank, int32_t newScore, float time, engine::Ease numberEase) {
  engine::Transform& row = transform();
  // Stops what an earlier call left running, found by the shared target. A swell cut short would
  // leave the row enlarged, hence the scale reset; a count cut short goes on from the number it
  // had reached.
  engine::Tween::KillAll(&row);
  row.SetLocalScale(glm::vec3(1));
  int32_t scoreBefore = setScore;
  // The tweens outlast this call, so they hold a handle and do nothing once the row is gone.
  engine::Handle<LeaderboardsElementPlayer> self(this);
  if (newScore != setScore)
    engine::Tween::To<int>([self] { return self ? self->setScore : 0; },
                           [self](int value) { if (self) self->SetScore(value); }, newScore, time)
        .SetEase(numberEase)
        .SetUpdate(engine::TimeMode::Unscaled)
        .SetTarget(&row);
  // The rank counts up and the row swells only when rank and score both change.
  if (newRank == setRank || newScore == scoreBefore) return;
  // Growing and shrinking take a quarter of the time each: with time 2 the row grows for 0.5,
  // holds for 1 and shrinks for 0.5, ending together with the rank count.
  float swell = time * 0.25f;
  engine::Sequence::Create()
      .Append(engine::Tween::Scale(row, ENLARGED_SIZE, swell).SetEase(engine::Ease::InOutQuad))
      .AppendInterval(time - 2 * swell)
      .Append(engine::Tween::Scale(row, 1, swell).SetEase(engine::Ease::InOutQuad))
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetTarget(&row);
  engine::Tween::To<int>([self] { return self ? self->setRank : 0; },
                         [self](int value) { if (self) self->SetRank(value); }, newRank, time)
      .SetEase(numberEase)
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetTarget(&row);
}
