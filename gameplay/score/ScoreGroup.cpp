/*
 * Turns score and knock events into the panel's texts and animations. The event handlers for score
 * and knocks only store what came in; OnFrame later shows the score and judges the knocks, so
 * several changes in one frame cost one pulse. A praise takes its words, size and bonus from its
 * tier, and fever mode uses the same praise text and popup without being judged. FindParts must
 * run first, because the later steps start from the sizes, colour and position it saved. Knocks
 * are timed in real time, while the praise on show is timed in unscaled time.
 */
#include "gameplay/score/ScoreGroup.h"

#include <algorithm>
#include <random>

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFade.h"
#include "engine/ui/Text.h"
#include "gameplay/fever/FeverMode.h"
#include "gameplay/run/GameManager.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/GameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/time/GameTime.h"
#include "progression/score/ScoreManager.h"
#include "ui/framework/animation/AnimatedUiElement.h"

namespace gameplay {

const std::array<std::string_view, 12> ScoreGroup::VERBAL_REWARDS_TIER_1 = {
    "Nice!", "Good job!", "Great!", "Good!", "Nice job!", "Nicely done!",
    "Well done!", "Excellent!", "Cool!", "Okay!", "Neat!", "Not bad!"};
const std::array<std::string_view, 17> ScoreGroup::VERBAL_REWARDS_TIER_2 = {
    "Amazing!", "Wow!", "Beautiful!", "Awesome!", "Unstoppable!", "Exquisite!", "What a style!", "Terrific!",
    "Wonderful!", "Extraordinary!", "Impressive!", "Marvellous!", "Superb!", "Outstanding!", "Bravo!", "Classic!",
    "Epic!"};
const std::array<std::string_view, 5> ScoreGroup::VERBAL_REWARDS_TIER_3 = {"Incredible!", "Unbelievable!",
                                                                            "Fantastic!", "Godlike!", "Perfect!"};

namespace {
using State = GameManager::State;

// Without a game manager the run counts as not initialised, so scores and knocks that arrive are
// ignored.
State RunState() { return GameManager::instance ? GameManager::instance->state : State::PRE_INIT; }
bool FeverOn() { return FeverMode::instance && FeverMode::instance->feverModeActive; }

// Cosmetic only, so it does not draw from the game's shared generator.
int32_t RandomIndex(size_t count) {
  // Static, so it is seeded once, on first use. The count must be at least 1, or the range would
  // end below its start.
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int32_t>(0, static_cast<int32_t>(count) - 1)(generator);
}

engine::Text* TextOf(engine::GameObject* object) { return object ? object->GetComponent<engine::Text>() : nullptr; }

// Running tweens on the group are ended first, so that two fades never pull its alpha in different
// directions.
void FadeGroup(engine::CanvasGroup& group, float alpha, float seconds) {
  engine::Tween::KillAll(&group);
  engine::FadeCanvasGroup(group, alpha, seconds).SetEase(engine::Ease::OutQuad);
}
}  // namespace

// The thresholds are tested from the top down. A sum of 150 gives tier 2 while no praise has ended
// in this level and tier 3 afterwards; 95 gives 2, 50 gives 1 and 49 gives 0.
int32_t ScoreGroup::TierFor(int32_t sum, int32_t bestVerbalTierSeen) {
  if (sum >= VERBAL_REWARD_REQUIRED_DISTURBANCE_TIER_3) return bestVerbalTierSeen >= 1 ? 3 : 2;
  if (sum >= VERBAL_REWARD_REQUIRED_DISTURBANCE_TIER_2) return 2;
  if (sum >= VERBAL_REWARD_REQUIRED_DISTURBANCE_TIER_1) return 1;
  return 0;
}

// FEVER_TIER reaches the default branch, and so would 0, which is why JudgeRecords turns back at
// tier 0 before a bonus is looked up.
int32_t ScoreGroup::BonusOf(int32_t tier) {
  switch (tier) {
    case 1: return 25;
    case 2: return 50;
    case 3: return 100;
    default: return FEVER_BONUS;
  }
}

float ScoreGroup::ScaleOf(int32_t tier) {
  switch (tier) {
    case 1: return VERBAL_REWARD_SCALE_TIER_1;
    case 2: return VERBAL_REWARD_SCALE_TIER_2;
    case 3: return VERBAL_REWARD_SCALE_TIER_3;
    default: return VERBAL_REWARD_SCALE_FEVER;
  }
}

void ScoreGroup::OnCreate() { FindParts(); }

// Saves the look the scene gave each part. Later praises compute from these values and not from
// the current ones, so a font enlarged by 1.25 is not enlarged again by the next praise.
void ScoreGroup::FindParts() {
  engine::GameObject& self = gameObject();
  if (engine::GameObject* text = self.Find("Text")) {
    scoreText = text->GetComponent<engine::Text>();
    initialScale = text->transform().localScale();
  }
  verbalReward = self.Find("VerbalReward");
  if (engine::Text* praise = VerbalRewardTextComponent()) {
    defaultVerbalRewardColor = praise->color;
    initialVerbalRewardFontSize = praise->fontSize;
  }
  if (engine::GameObject* group = self.Find("HighscoreGroup")) highscoreGroup = group->GetComponent<engine::CanvasGroup>();
  if (engine::GameObject* added = self.Find("AddedScore")) {
    specialAddedScoreGroup = added->GetComponent<engine::CanvasGroup>();
    initialSpecialAddedScorePosition = added->transform().localPosition();
  }
  // AddedScoreText searches inside specialAddedScoreGroup, so this has to come after the group was
  // found.
  if (engine::Text* added = AddedScoreText("Score")) initialSpecialAddedScoreFontSize = added->fontSize;
}

engine::Text* ScoreGroup::VerbalRewardTextComponent() const { return TextOf(verbalReward.Get()); }

engine::Text* ScoreGroup::AddedScoreText(std::string_view name) const {
  engine::CanvasGroup* group = specialAddedScoreGroup.Get();
  return group ? TextOf(group->gameObject().Find(name)) : nullptr;
}

AnimatedUiElement* ScoreGroup::AnimatedChild(engine::GameObject* child) const {
  return child ? child->GetComponent<AnimatedUiElement>() : nullptr;
}

const std::string& ScoreGroup::VerbalRewardText() const {
  // The caller gets a reference, so the empty result must be an object that outlives the call.
  static const std::string NONE;
  engine::Text* text = VerbalRewardTextComponent();
  return text ? text->text : NONE;
}

void ScoreGroup::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Progression::Start>(this, [this] { OnStart(); });
  bus.AddListener<Events::Progression::ScoreChanged>(
      this, [this](const Events::Progression::ScoreChanged& e) { OnScoreChanged(e.score); });
  bus.AddListener<Events::Game::ObstacleDisturbed>(
      this, [this](const Events::Game::ObstacleDisturbed& e) { OnObstacleDisturbed(e.disturbanceAmount); });
  bus.AddListener<Events::Game::FeverActivated>(this, [this] { OnFeverModeActivated(); });
  // Fills the panel at once, without waiting for the next Init event.
  OnInit();
}

void ScoreGroup::OnInit() {
  if (ScoreManager* scores = ScoreManager::instance.Get()) {
    score = scores->GetScore();
    highscore = scores->GetHighscore();
  }
  if (scoreText) scoreText->text = std::to_string(score);
  if (engine::CanvasGroup* group = highscoreGroup.Get()) {
    // A fade begun by OnStart may still be running when the level is set up again, and it would
    // pull the alpha set below back to 0.
    engine::Tween::KillAll(group);
    group->alpha = highscore > 0 ? 1.0f : 0.0f;
    if (engine::Text* best = TextOf(group->gameObject().Find("Text"))) best->text = std::to_string(highscore);
    group->gameObject().SetActive(true);
  }
  disturbanceRecordCount = 0;
  if (verbalReward) verbalReward->SetActive(false);
  verbalRewardActive = false;
  // With -1 any tier may follow, and the 0 below locks the top tier again for the new level. The
  // last word indices are kept, so a word is not repeated straight away across levels either.
  lastVerbalRewardTier = -1;
  bestVerbalTierSeen = 0;
  if (engine::CanvasGroup* added = specialAddedScoreGroup.Get()) {
    added->gameObject().SetActive(true);
    added->alpha = 0;
  }
  scoreChanged = false;
}

void ScoreGroup::OnStart() {
  if (engine::CanvasGroup* group = highscoreGroup.Get()) FadeGroup(*group, 0, HIGHSCORE_FADE_SECONDS);
  engine::CanvasGroup* own = scoreText ? scoreText->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
  // Brings the score in only if it was fully transparent; a visible score is left alone.
  if (own && own->alpha == 0) FadeGroup(*own, 1, HIGHSCORE_FADE_SECONDS);
}

void ScoreGroup::OnScoreChanged(int32_t newScore) {
  State state = RunState();
  if (state != State::READY_TO_PLAY && state != State::PLAYING) return;
  score = newScore;
  scoreChanged = true;
}

void ScoreGroup::OnObstacleDisturbed(int32_t amount) {
  if (RunState() != State::PLAYING) return;
  // When all 420 places are taken, the oldest record is shifted out and the new one goes to index
  // 419. The records thus stay in order of time, which DropExpiredRecords and JudgeRecords rely
  // on.
  if (disturbanceRecordCount == disturbanceRecords.size()) {
    std::move(disturbanceRecords.begin() + 1, disturbanceRecords.end(), disturbanceRecords.begin());
    disturbanceRecordCount -= 1;
  }
  disturbanceRecords[disturbanceRecordCount++] = {amount, GameTime::RealTimeSinceStart()};
}

// The order matters: a praise that is due ends before the knocks are judged, so knocks that waited
// behind it can be praised in the same frame, and its tier already counts towards unlocking the
// top one. Expired records go before the sum is taken. Ending and pulsing also run outside play,
// so a praise does not stay on after the run.
void ScoreGroup::OnFrame() {
  EndVerbalRewardWhenDue();
  PulseScore();
  if (RunState() != State::PLAYING) return;
  DropExpiredRecords();
  JudgeRecords();
}

void ScoreGroup::EndVerbalRewardWhenDue() {
  if (!verbalRewardActive) return;
  // The praise stays only while the run is playing and its second is not over; leaving play ends
  // it early.
  if (RunState() == State::PLAYING && verbalRewardEndTime > GameTime::UnscaledTimeSinceStart()) return;
  if (AnimatedUiElement* praise = AnimatedChild(verbalReward.Get())) praise->Disappear();
  verbalRewardActive = false;
  // Unlocks the top tier once a knock praise has gone. If only the fever text was shown, the last
  // tier is still -1 and the best stays 0.
  bestVerbalTierSeen = std::max(bestVerbalTierSeen, lastVerbalRewardTier);
  if (engine::CanvasGroup* added = specialAddedScoreGroup.Get())
    if (AnimatedUiElement* popup = AnimatedChild(&added->gameObject())) popup->Disappear();
}

void ScoreGroup::PulseScore() {
  if (!scoreChanged) return;
  scoreChanged = false;
  engine::Text* text = scoreText.Get();
  if (!text) return;
  text->text = std::to_string(score);
  // Finishes the earlier pulse before a new one starts. The new one ends at initialScale and not
  // at the scale found here, so quick score changes cannot make the text drift in size.
  if (scaleTweener && scaleTweener->IsActive()) scaleTweener->Complete();
  engine::Transform& body = text->transform();
  body.SetLocalScale(ADD_SCORE_SCALE);
  scaleTweener = engine::Tween::Scale(body, initialScale, ADD_SCORE_PULSE_SECONDS)
                     .SetEase(engine::Ease::Linear)
                     .SetUpdate(engine::TimeMode::Unscaled)
                     .SetTarget(&body)
                     .SetLink(engine::Handle<engine::GameObject>(&text->gameObject()));
}

void ScoreGroup::DropExpiredRecords() {
  // At time 10 the limit is 9: of records at 8.7, 8.9 and 9.4 the first two go, first becomes 2,
  // and the one at 9.4 moves to index 0. A record exactly at the limit stays.
  float oldest = GameTime::RealTimeSinceStart() - VERBAL_REWARD_REQUIRED_TIME;
  size_t first = 0;
  while (first < disturbanceRecordCount && disturbanceRecords[first].time < oldest) ++first;
  if (first == 0) return;
  std::move(disturbanceRecords.begin() + static_cast<long>(first),
            disturbanceRecords.begin() + static_cast<long>(disturbanceRecordCount), disturbanceRecords.begin());
  disturbanceRecordCount -= first;
}

void ScoreGroup::JudgeRecords() {
  if (disturbanceRecordCount == 0) return;
  // The knocking is still going on.
  if (GameTime::RealTimeSinceStart() - disturbanceRecords[disturbanceRecordCount - 1].time < VERBAL_REWARD_DELAY)
    return;
  int32_t sum = 0;
  // Knocks of 30 and 25 make 55 and earn tier 1. Too small a sum leaves the records in place, so
  // later knocks can add to them until they expire.
  for (size_t i = 0; i < disturbanceRecordCount; ++i) sum += disturbanceRecords[i].amount;
  int32_t tier = TierFor(sum, bestVerbalTierSeen);
  if (tier == 0) return;
  // A showing praise gives way only to a higher tier; otherwise the knocks wait.
  if (verbalRewardActive && tier <= lastVerbalRewardTier) return;
  ShowVerbalReward(tier);
}

// Draws again until the word differs from the last one of the same tier, so each list needs at
// least two words or the loop would not end. The start value of -1 matches no index.
std::string_view ScoreGroup::DrawPraiseText(int32_t tier) {
  std::span<const std::string_view> words = tier == 3   ? std::span<const std::string_view>(VERBAL_REWARDS_TIER_3)
                                            : tier == 2 ? std::span<const std::string_view>(VERBAL_REWARDS_TIER_2)
                                                        : std::span<const std::string_view>(VERBAL_REWARDS_TIER_1);
  int32_t& last = tier == 3   ? lastTier3VerbalRewardTextIndex
                  : tier == 2 ? lastTier2VerbalRewardTextIndex
                              : lastTier1VerbalRewardTextIndex;
  int32_t index = RandomIndex(words.size());
  while (index == last) index = RandomIndex(words.size());
  last = index;
  return words[static_cast<size_t>(index)];
}

// Knock praises turn red too while fever mode is on, not just the fever text.
glm::vec4 ScoreGroup::PraiseColour() const { return FeverOn() ? FEVER_MODE_VERBAL_REWARD_COLOR : defaultVerbalRewardColor; }

// Without the praise object nothing is marked as active and no end time is set, but the callers
// still give the bonus and show the popup.
void ScoreGroup::ShowPraiseText(std::string_view text, float scale) {
  engine::GameObject* praise = verbalReward.Get();
  if (!praise) return;
  if (!praise->activeSelf()) praise->SetActive(true);
  if (engine::Text* label = VerbalRewardTextComponent()) {
    label->text = std::string(text);
    label->fontSize = initialVerbalRewardFontSize * scale;
    label->color = PraiseColour();
  }
  if (AnimatedUiElement* animated = AnimatedChild(praise)) animated->Appear();
  verbalRewardActive = true;
  verbalRewardEndTime = GameTime::UnscaledTimeSinceStart() + VERBAL_REWARD_DURATION;
}

// The AddScore event carries the plain bonus, while the popup shows it multiplied: tier 2 with a
// multiplier of 3 sends 50 and shows 150.
void ScoreGroup::ShowVerbalReward(int32_t tier) {
  disturbanceRecordCount = 0;  // the knocks that earned it are used up
  ShowPraiseText(DrawPraiseText(tier), ScaleOf(tier));
  lastVerbalRewardTier = tier;
  int32_t bonus = BonusOf(tier);
  EventManager::instance->Call(Events::Progression::AddScore(bonus));
  int32_t multiplier = ScoreManager::instance ? ScoreManager::instance->GetScoreMultiplier() : 1;
  OnAddSpecialScore(bonus * multiplier, tier);
  EventManager::instance->Call(Events::Game::VerbalRewardGiven(tier));
}

// Knocks already recorded are not used up here and can still earn a praise of their own.
void ScoreGroup::OnFeverModeActivated() {
  ShowPraiseText(FEVER_TEXT, VERBAL_REWARD_SCALE_FEVER);
  EventManager::instance->Call(Events::Progression::AddScore(FEVER_BONUS));
  int32_t multiplier = ScoreManager::instance ? ScoreManager::instance->GetScoreMultiplier() : 1;
  OnAddSpecialScore(FEVER_BONUS * multiplier, FEVER_TIER);
}

// Puts the popup back to its starting state before it appears again, since an earlier showing may
// have left it faded, moved or scaled. Both texts get the tier's size, so a saved size of 40
// becomes 50 at tier 3, but the number goes only into "Score".
void ScoreGroup::OnAddSpecialScore(int32_t shownScore, int32_t tier) {
  engine::CanvasGroup* group = specialAddedScoreGroup.Get();
  if (!group) return;
  engine::Transform& body = group->transform();
  body.SetLocalScale(glm::vec3(0));
  group->alpha = 1;
  body.SetLocalPosition(initialSpecialAddedScorePosition);
  glm::vec4 colour = PraiseColour();
  float size = initialSpecialAddedScoreFontSize * ScaleOf(tier);
  for (std::string_view name : {std::string_view("Score"), std::string_view("PlusSign")}) {
    engine::Text* text = AddedScoreText(name);
    if (!text) continue;
    if (name == "Score") text->text = std::to_string(shownScore);
    text->color = colour;
    text->fontSize = size;
  }
  if (AnimatedUiElement* popup = AnimatedChild(&group->gameObject())) popup->Appear();
}

}  // namespace gameplay
