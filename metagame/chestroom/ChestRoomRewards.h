#pragma once
// The chest room's reward table and the prizes a visit draws from it. Each visit makes one token
// of each table entry: gems, or a skin of a chest-room page. A skin entry that cannot be given
// (no chest-room skin of its pack is still locked) stands in for its first alternative.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class FieldReader;
}

namespace ChestRoom {

enum class RewardType : int32_t { SPECIAL = 0, COMMON = 1 };

// What a skin entry turns into once skins cannot be given; only the first one is ever used.
struct AlternativeReward {
  RewardType type = RewardType::COMMON;
  std::string name;
  int32_t commonValue = 0;

  bool IsAvailable() const { return true; }
  void ReadFields(const engine::FieldReader& fields);
};

// One configured entry.
struct Reward {
  RewardType type = RewardType::SPECIAL;
  std::string name;
  // The weight of the entry's token in the draw.
  float coefficient = 0;
  int32_t commonValue = 0;
  std::vector<AlternativeReward> specialAlternatives;

  void ReadFields(const engine::FieldReader& fields);
};

// A skin prize: a skin of that pack.
struct SpecialReward {
  std::string categoryName;
  std::string skinType;
  std::string skinId;
};

// A gem prize.
struct CommonReward {
  std::string categoryName;
  int32_t value = 0;
};

using RewardToken = std::variant<SpecialReward, CommonReward>;

// Why a table cannot serve a visit, or empty when it can: at least nine entries of positive
// weight (nine chests open in a visit), only the two known types, a gem first alternative on
// every skin entry (a skin entry that cannot be given would otherwise pay nothing), and gem
// prizes of at least 2 (saved at once, with the chest's key).
std::string CheckRewardTable(const std::vector<Reward>& rewards);

}  // namespace ChestRoom
