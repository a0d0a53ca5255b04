/*
 * Plays the leaderboard animation over a fixed set of rows. Init resets the ranking pass, shows
 * the player's previous rank and score and starts Animate, which lays out the rows, waits a
 * second, then counts the player up while the container scrolls. Each step of that scroll calls
 * OnContainerMove, which recycles rows below the lower line and slides passed rivals under the
 * player. Rivals are drawn from the manager in order, so ResetIteration must come before the rows
 * are filled.
 */
#include "leaderboard/panel/Leaderboards.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboard/manager/LeaderboardsManager.h"
#include "leaderboard/panel/LeaderboardsElementPlayer.h"
#include "leaderboard/panel/LeaderboardsElementRival.h"
#include "ui/game/common/CommonUi.h"
#include "ui/game/common/MenuWidgets.h"

bool Leaderboards::FindParts() {
  engine::GameObject& root = gameObject();
  engine::GameObject* panel = MenuWidgets::Child(root, "Panel");
  engine::GameObject* playerRow = panel ? MenuWidgets::Child(*panel, "Player") : nullptr;
  engine::GameObject* list = panel ? MenuWidgets::Child(*panel, "List/Container") : nullptr;
  engine::GameObject* threshold = panel ? MenuWidgets::Child(*panel, "List/RecycleThreshold") : nullptr;
  playerElement = playerRow ? playerRow->GetComponent<LeaderboardsElementPlayer>() : nullptr;
  // The player row, the rows and the recycle line are required. The gain group is not: Animate
  // checks for it before use.
  if (!playerElement || !list || !threshold) {
    engine::Log::Error("The leaderboard panel's layout lacks its player row, rows or recycle line", ToString());
    return false;
  }
  container = &engine::RectTransform::Of(*list);
  recycleThreshold = &engine::RectTransform::Of(*threshold);
  addedScoreGroup = MenuWidgets::Child(root, "AddedScoreGroup");
  addedScoreText = MenuWidgets::TextAt(root, "AddedScoreGroup/Score");
  if (CommonUi* common = CommonUi::instance.Get()) {
    MenuWidgets::SetText(*panel, "Title", common->Config().leaderboardsTitle);
    // An empty icon name keeps the layout's own picture.
    const std::string& icon = common->Config().leaderboardsCustomScoreIcon;
    engine::GameObject* iconObject = MenuWidgets::Child(root, "AddedScoreGroup/Icon");
    if (auto* image = iconObject && !icon.empty() ? iconObject->GetComponent<engine::Image>() : nullptr)
      image->sprite = engine::GeneratedSprites::Find(icon);
  }
  return true;
}

void Leaderboards::Init() {
  if (!playerElement && !FindParts()) return;
  LeaderboardsManager* manager = LeaderboardsManager::instance.Get();
  if (!manager) {
    engine::Log::Error("No leaderboard manager: the leaderboard panel stays empty", ToString());
    return;
  }
  // Restarts the rivals and computes both player ranks, which the next line and Animate read.
  manager->ResetIteration();
  // The manager's player rank counts from zero, so one is added for display here and in Animate.
  playerElement->Init(manager->GetPreviousRank() + 1, manager->GetPreviousScore(), "", "");
  // A second showing before the first one's animation ended starts over rather than moving twice.
  StopAllRoutines();
  StartRoutine(Animate());
}

engine::Routine Leaderboards::Animate() {
  LeaderboardsManager* manager = LeaderboardsManager::instance.Get();
  if (!manager) co_return;
  // Subtracted in 64 bits, since two 32-bit scores can differ by more than 32 bits hold.
  int64_t gain = static_cast<int64_t>(manager->GetCurrentScore()) - manager->GetPreviousScore();
  if (engine::CanvasGroup* group = addedScoreGroup ? addedScoreGroup->GetComponent<engine::CanvasGroup>() : nullptr) {
    // A fade left from an earlier showing would go on raising the alpha that is set to 0 here.
    engine::Tween::KillAll(group);
    group->alpha = 0;
    if (gain >= 1) {
      if (addedScoreText) addedScoreText->text = std::to_string(gain);
      // The tween can outlive the group, so its callbacks hold a handle and do nothing once it is
      // gone.
      engine::Handle<engine::CanvasGroup> fading(group);
      engine::Tween::To<float>([fading] { return fading ? fading->alpha : 0.0f; },
                               [fading](float a) { if (fading) fading->alpha = a; }, 1, GAIN_FADE_DURATION)
          .SetDelay(GAIN_FADE_DELAY)
          .SetEase(engine::Ease::Linear)
          .SetUpdate(engine::TimeMode::Unscaled)
          .SetTarget(group);
    }
  }
  ResetContainer();
  co_await engine::WaitRealSeconds{1};
  // Looked up again because the manager or the player row may have gone during the wait.
  manager = LeaderboardsManager::instance.Get();
  if (!manager || !playerElement) co_return;
  playerElement->Animate(manager->GetCurrentRank() + 1, manager->GetCurrentScore(), MOVEMENT_DURATION, RANK_EASE);
  AnimateContainer();
}

void Leaderboards::PlaceRow(engine::RectTransform& row, float y) {
  row.anchoredPosition = {0, y};
  row.ApplyToTransform();
}

LeaderboardsElementRival* Leaderboards::RivalOf(engine::GameObject& row) const {
  return row.GetComponent<LeaderboardsElementRival>();
}

// Puts the container back at 0 and fills each row with the next rival. Animate has already checked
// the manager, which is used here without a test.
void Leaderboards::ResetContainer() {
  LeaderboardsManager* manager = LeaderboardsManager::instance.Get();
  engine::Tween::KillAll(container.Get());
  PlaceRow(*container, 0);
  int i = 0;
  for (const auto& child : container->gameObject().children()) {
    manager->Iterate();
    engine::RectTransform& row = engine::RectTransform::Of(*child);
    engine::Tween::KillAll(&row);
    // Leaves slot 0 free for the player: rows 0 to 2 go to -135, -90 and -45, and rows 3 and 4 to
    // 45 and 90.
    float y = i < OPPONENTS_BELOW_PLAYER_COUNT ? MOVEMENT_PER_RANK * static_cast<float>(i - OPPONENTS_BELOW_PLAYER_COUNT)
                                               : MOVEMENT_PER_RANK * static_cast<float>(i - OPPONENTS_BELOW_PLAYER_COUNT + 1);
    PlaceRow(row, y);
    // Ends as the last child, the highest row, above which the first recycled row is placed.
    topElement = &row;
    if (LeaderboardsElementRival* rival = RivalOf(*child)) {
      rival->Init(manager->GetCurrentIterationRank(), manager->GetCurrentIterationScore(),
                  manager->GetCurrentIterationName(), manager->GetCurrentIterationFlag());
      // The rows that start below the player count as passed already, so they don't slide again.
      rival->ResetPassed(i < OPPONENTS_BELOW_PLAYER_COUNT);
    }
    ++i;
  }
}

void Leaderboards::AnimateContainer() {
  LeaderboardsManager* manager = LeaderboardsManager::instance.Get();
  if (manager->GetPreviousRank() == manager->GetCurrentRank() ||
      manager->GetPreviousScore() == manager->GetCurrentScore())
    return;
  // A better rank is a smaller number, so the distance is negative and the rows move down: from
  // rank 100 to 90 it is -450.
  float end = static_cast<float>(static_cast<int64_t>(manager->GetCurrentRank()) - manager->GetPreviousRank()) *
              MOVEMENT_PER_RANK;
  engine::Handle<engine::RectTransform> moving = container;
  engine::Handle<Leaderboards> self(this);
  engine::Tween::To<float>([moving] { return moving ? moving->anchoredPosition.y : 0.0f; },
                           [moving](float y) { if (moving) PlaceRow(*moving, y); }, end, MOVEMENT_DURATION)
      .SetEase(RANK_EASE)
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetTarget(container.Get())
      .OnUpdate([self] { if (self) self->OnContainerMove(); });
}

void Leaderboards::OnContainerMove() {
  LeaderboardsManager* manager = LeaderboardsManager::instance.Get();
  engine::GameObject* top = playerElement ? MenuWidgets::Child(playerElement->gameObject(), "Top") : nullptr;
  if (!manager || !container || !recycleThreshold || !topElement || !top) return;
  // World heights are compared because the rows move with the container while the player's row and
  // the recycle line don't.
  float recycleLine = recycleThreshold->transform().position().y;
  float playerLine = top->transform().position().y;
  // Looked up once: a steep frame makes hundreds of passes over the same rows.
  std::vector<std::pair<engine::RectTransform*, LeaderboardsElementRival*>> rows;
  for (const auto& child : container->gameObject().children())
    if (LeaderboardsElementRival* rival = RivalOf(*child)) rows.emplace_back(&engine::RectTransform::Of(*child), rival);

  // One frame can scroll further than the whole list, so a recycled row may still lie below the
  // line, or already below the player. Passes repeat until none recycles a row; each reuse goes 45
  // above the last, so the loop ends.
  for (bool reused = true; reused;) {
    reused = false;
    for (auto [row, rival] : rows) {
      float height = row->transform().position().y;
      if (height < recycleLine) {
        ReuseAtTop(*row, *rival, *manager);
        reused = true;
      } else if (!rival->HasPassedUnderPlayer() && height < playerLine) {
        // The passed flag lets a rival slide only once per crossing, although it stays below the
        // player's line on later updates.
        PassUnderPlayer(*row, *rival);
      }
    }
  }
  // Names only for the rivals still shown: a row reused again within this update never needed one.
  for (auto [row, rival] : rows) {
    // Set only by ReuseAtTop; clearing it after naming keeps later updates from building the same
    // name again.
    if (!rival->unnamedSeed) continue;
    rival->ShowName(manager->RivalName(*rival->unnamedSeed), manager->RivalFlag(*rival->unnamedSeed));
    rival->unnamedSeed.reset();
  }
}

void Leaderboards::ReuseAtTop(engine::RectTransform& row, LeaderboardsElementRival& rival, LeaderboardsManager& manager) {
  // A slide still running from the last crossing would pull the row back down from its new place.
  engine::Tween::KillAll(&row);
  // Must read the old top row before topElement is replaced, or the row would be placed relative
  // to itself.
  PlaceRow(row, topElement->anchoredPosition.y + MOVEMENT_PER_RANK);
  topElement = &row;
  manager.IterateUnnamed();
  rival.Init(manager.GetCurrentIterationRank(), manager.GetCurrentIterationScore(), "", "");
  rival.unnamedSeed = manager.GetCurrentIterationSeed();
  // A recycled row comes in above the player, so it can be passed again.
  rival.ResetPassed(false);
}

void Leaderboards::PassUnderPlayer(engine::RectTransform& row, LeaderboardsElementRival& rival) {
  rival.OnPassedUnderPlayer();
  engine::Handle<engine::RectTransform> sliding(&row);
  // The extra step closes the gap kept for the player: once the container has moved down 45, the
  // row that began at 45 is level with the player, and the slide takes it on to -45.
  engine::Tween::To<float>([sliding] { return sliding ? sliding->anchoredPosition.y : 0.0f; },
                           [sliding](float y) { if (sliding) PlaceRow(*sliding, y); },
                           row.anchoredPosition.y - MOVEMENT_PER_RANK, PASS_SLIDE_DURATION)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetTarget(&row);
}
