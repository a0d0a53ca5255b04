/*
 * Reads the reward table's entries from configuration fields and judges whether the finished table
 * can serve a visit. Each entry reads its own fields, then its alternatives in their stored order,
 * which matters because CheckRewardTable looks only at the first. The check stops at the first
 * entry that breaks a rule and counts weights along the way, so a too short table is reported
 * last.
 */
#include "metagame/chestroom/ChestRoomRewards.h"

#include "engine/data/FieldReader.h"

namespace ChestRoom {

namespace {

constexpr int MIN_DRAWABLE_ENTRIES = 9;
// A single gem is saved only when a level ends, not with the chest's key.
constexpr int32_t MIN_GEMS = 2;

// The enum has a fixed int32_t base, so it can hold a number that has no name, such as 2.
bool IsKnown(RewardType type) { return type == RewardType::SPECIAL || type == RewardType::COMMON; }

}  // namespace

void AlternativeReward::ReadFields(const engine::FieldReader& fields) {
  fields.Read("type", type);
  fields.Read("name", name);
  fields.Read("commonValue", commonValue);
}

void Reward::ReadFields(const engine::FieldReader& fields) {
  fields.Read("type", type);
  fields.Read("name", name);
  fields.Read("coefficient", coefficient);
  fields.Read("commonValue", commonValue);
  for (const engine::FieldReader& alternative : fields.Children("specialAlternatives"))
    specialAlternatives.emplace_back().ReadFields(alternative);
}

std::string CheckRewardTable(const std::vector<Reward>& rewards) {
  int drawable = 0;
  for (size_t i = 0; i < rewards.size(); ++i) {
    const Reward& reward = rewards[i];
    std::string entry = "reward " + std::to_string(i) + " (\"" + reward.name + "\")";
    if (!IsKnown(reward.type)) return entry + " has the unknown type " + std::to_string(static_cast<int32_t>(reward.type));
    if (reward.type == RewardType::SPECIAL &&
        (reward.specialAlternatives.empty() || reward.specialAlternatives.front().type != RewardType::COMMON))
      return entry + " is a skin without a gem first alternative";
    // The check above has returned for a skin entry without alternatives, so front() has an
    // element here. A skin entry is judged by that alternative's gems, not by its own commonValue.
    int32_t gems = reward.type == RewardType::COMMON ? reward.commonValue : reward.specialAlternatives.front().commonValue;
    if (gems < MIN_GEMS) return entry + " pays " + std::to_string(gems) + " gems, fewer than " + std::to_string(MIN_GEMS);
    // An entry of weight 0 must pass the checks above but is not counted: ten entries, two of them
    // at 0, give 8 and the table is refused.
    if (reward.coefficient > 0) ++drawable;
  }
  if (drawable < MIN_DRAWABLE_ENTRIES)
    return std::to_string(drawable) + " entries of positive weight, fewer than the " +
           std::to_string(MIN_DRAWABLE_ENTRIES) + " chests of a visit";
  return {};
}

}  // namespace ChestRoom
