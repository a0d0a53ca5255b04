// The prizes of a visit to the chest room: building the tokens, drawing them, paying them.
#include <algorithm>

#include "engine/core/Log.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/SaveGroup.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenuPagesManager.h"
#include "services/analytics/Analytics.h"

using ChestRoom::RewardType;

namespace {

// Without an event manager the event is dropped silently.
void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

// The first skin entry of the table belongs to the first pack, the second to the second, every
// later one to the last pack; no pack at all leaves none.
std::string PackOfSkinEntry(int32_t skinEntry) {
  SkinsManager* skins = SkinsManager::instance.Get();
  if (!skins || skins->GetSkinPackCount() == 0) return {};
  // With three packs, skin entries 0 to 4 get packs 0, 1, 2, 2, 2. The zero check above keeps the
  // index from becoming -1.
  return skins->GetSkinPackId(std::min(skinEntry, skins->GetSkinPackCount() - 1));
}

}  // namespace

// For a skin entry this asks about all packs together; StartSession asks again for the entry's own
// pack.
bool ChestRoomManager::IsAvailable(const Reward& reward) {
  return reward.type != RewardType::SPECIAL || SkinsMenuPagesManager::IsAnyChestSkinLocked();
}

ChestRoomManager::Reward ChestRoomManager::ReplaceSpecialReward(const Reward& reward) const {
  if (!reward.specialAlternatives.empty()) {
    const ChestRoom::AlternativeReward& alternative = reward.specialAlternatives.front();
    return Reward{alternative.type, alternative.name, reward.coefficient, alternative.commonValue, {}};
  }
  // Without an alternative, the first available entry is copied whole, its own weight included. If
  // there is none, the entry comes back unchanged and may still be a skin.
  for (const Reward& entry : config.rewards)
    if (IsAvailable(entry)) return entry;
  return reward;
}

// The pointer leads into config.rewards and holds only while that vector is unchanged.
const ChestRoomManager::Reward* ChestRoomManager::FirstCommonEntry() const {
  auto common = std::ranges::find(config.rewards, RewardType::COMMON, &Reward::type);
  return common == config.rewards.end() ? nullptr : &*common;
}

// Fills the parallel lists of tokens, weights and chosen flags, where one index means the same
// table entry in each. GetReward relies on this, so an entry that cannot be given is replaced, not
// left out.
void ChestRoomManager::StartSession() {
  rewardTokens.clear();
  rewardTokensProbabilities.clear();
  rewardTokensChosen.assign(config.rewards.size(), false);
  int32_t skinEntries = 0;
  for (const Reward& entry : config.rewards) {
    Reward reward = IsAvailable(entry) ? entry : ReplaceSpecialReward(entry);
    std::string pack = PackOfSkinEntry(skinEntries);
    if (reward.type == RewardType::SPECIAL) {
      // Counted before the pack's own check, so an entry whose pack has run out still uses up its
      // turn and the next skin entry moves on to the next pack.
      ++skinEntries;
      if (!SkinsMenuPagesManager::IsAnyChestSkinLocked(pack)) reward = ReplaceSpecialReward(reward);
    }
    auto [token, weight] = BuildToken(std::move(reward), pack);
    // The token must be stored before the next entry is built, because BuildToken searches
    // rewardTokens for skins already taken.
    rewardTokens.push_back(std::move(token));
    rewardTokensProbabilities.push_back(weight);
  }
}

std::pair<ChestRoomManager::RewardToken, float> ChestRoomManager::BuildToken(Reward reward, const std::string& pack) {
  if (reward.type != RewardType::SPECIAL)
    return {CommonReward{reward.name, reward.commonValue}, reward.coefficient};
  // Distinct skins within a visit: a second token naming a skin already held would pay nothing.
  std::vector<std::string> taken;
  for (const RewardToken& token : rewardTokens)
    if (const auto* special = std::get_if<SpecialReward>(&token); special && special->skinType == pack)
      taken.push_back(special->skinId);
  // If the last pack has one locked skin left and two entries draw from it, the first token takes
  // the skin and the second finds none and becomes gems.
  if (std::optional<std::string> skin = SkinsMenuPagesManager::GetRandomLockedChestSkin(pack, taken))
    return {SpecialReward{reward.name, pack, std::move(*skin)}, reward.coefficient};
  // No skin left for this token: it pays as once all skins are won, the table's first gem entry.
  if (const Reward* common = FirstCommonEntry()) return {CommonReward{common->name, common->commonValue}, common->coefficient};
  // Reached only when the table has no gem entry either. The token keeps the lists aligned; its
  // weight is 0 and its empty skin id keeps it out of GetPossibleSpecialReward.
  return {SpecialReward{reward.name, pack, {}}, 0};
}

// Lists the visit's skins in table order. The chosen flags are not consulted, so a skin already
// drawn stays in the list.
std::vector<ChestRoomManager::SpecialReward> ChestRoomManager::GetPossibleSpecialReward() const {
  std::vector<SpecialReward> specials;
  for (const RewardToken& token : rewardTokens)
    if (const auto* special = std::get_if<SpecialReward>(&token); special && !special->skinId.empty())
      specials.push_back(*special);
  return specials;
}

std::optional<ChestRoomManager::RewardToken> ChestRoomManager::GetReward() {
  int32_t index = Utils::QRandom::Index(rewardTokensProbabilities, rewardTokensChosen);
  // A negative index means that no token could be drawn. Otherwise the caller gets a copy, which
  // stays valid when StartSession rebuilds the list.
  if (index < 0) return std::nullopt;
  return rewardTokens[static_cast<size_t>(index)];
}

void ChestRoomManager::PayReward(const RewardToken& token) {
  // Declared first so that the key and the prize both fall within the group's lifetime, on every
  // return path.
  SaveGroup group;
  Raise(Events::ChestRoom::ConsumeKey());
  if (const auto* gems = std::get_if<CommonReward>(&token)) {
    Raise(Events::Progression::AddGems(gems->value));
    Analytics::OnEarnGems(gems->value, Analytics::GemSource::CHEST);
    return;
  }
  // The variant has only two alternatives and gems have returned above, so this get cannot throw
  // for a token holding a value.
  const auto& skin = std::get<SpecialReward>(token);
  SkinsManager* skins = SkinsManager::instance.Get();
  // A missing manager and an unknown skin both give null and share the error path below.
  SampleSkinChallenge* challenge = skins ? skins->FindChallenge(skin.skinType, skin.skinId) : nullptr;
  if (!challenge) {
    engine::Log::Error("No skin \"" + skin.skinId + "\" of \"" + skin.skinType + "\" to unlock", ToString());
    return;
  }
  challenge->SetProgress(1);
}
