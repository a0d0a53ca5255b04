/*
 * Fills and updates one leaderboard row. Init looks up the row's widgets on its first call and
 * then passes the values on to the setters, which can also be called alone later to change a row
 * already on display. Each setter keeps its number even when the text widget is absent.
 */
#include "leaderboard/panel/LeaderboardsElementBase.h"

#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "leaderboard/panel/FlagSprites.h"
#include "ui/game/common/CommonUi.h"
#include "ui/game/common/MenuWidgets.h"

void LeaderboardsElementBase::Init(int32_t rank, int32_t score, const std::string& name, const std::string& flagSprite) {
  // The lookups run once, since a row may be given new values by further Init calls. A child that
  // is not found leaves its handle empty, which is why the setters test theirs before use.
  if (!initialized) {
    engine::GameObject& row = gameObject();
    canvasGroup = row.GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &row.AddComponent<engine::CanvasGroup>();
    rankText = MenuWidgets::TextAt(row, "Rank/Text");
    scoreText = MenuWidgets::TextAt(row, "Score/Group/Text");
    // The player's row has a name field in place of a name, and may have no flag.
    if (engine::GameObject* name = row.Find("Player/Name")) nameText = name->GetComponent<engine::Text>();
    if (engine::GameObject* image = row.Find("Player/Flag")) flag = image->GetComponent<engine::Image>();
    if (CommonUi* common = CommonUi::instance.Get(); common && !common->Config().leaderboardsCustomScoreIcon.empty())
      if (engine::GameObject* icon = MenuWidgets::Child(row, "Score/Group/Icon/Graphic"))
        if (auto* image = icon->GetComponent<engine::Image>())
          image->sprite = engine::GeneratedSprites::Find(common->Config().leaderboardsCustomScoreIcon);
    initialized = true;
  }
  SetRank(rank);
  SetScore(score);
  if (!name.empty()) ShowName(name, flagSprite);
  // Hiding goes through alpha alone, so a hidden row still holds its rank and score.
  if (canvasGroup) canvasGroup->alpha = rank <= 0 ? 0.0f : 1.0f;
}

void LeaderboardsElementBase::ShowName(const std::string& name, const std::string& flagSprite) {
  if (nameText) nameText->text = name;
  if (flag) {
    flag->sprite = flagSprite.empty() ? nullptr : FlagSprites::Find(flagSprite);
    flag->SetEnabled(flag->sprite != nullptr);  // a rival without a flag shows none, not a white box
  }
}

void LeaderboardsElementBase::SetRank(int32_t rank) {
  if (rankText) rankText->text = "#" + FormatNumber(rank);
  setRank = rank;
}

void LeaderboardsElementBase::SetScore(int32_t score) {
  if (scoreText) scoreText->text = FormatNumber(score);
  setScore = score;
}

std::string LeaderboardsElementBase::FormatNumber(int32_t number) {
  // Through 64 bits so the smallest int32 has a magnitude.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1 (6
    // left) and i = 4 (3 left). The test on i keeps 123 from becoming ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  // The sign joins after grouping, or -123456 would read "-,123,456".
  return number < 0 ? "-" + grouped : grouped;
}
