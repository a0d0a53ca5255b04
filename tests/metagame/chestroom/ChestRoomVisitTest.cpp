// A visit's prizes: which token each reward entry becomes, the draw without repeats, the
// refused tables, and a chest's key and prize written together.

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "kernel/random/QRandom.h"
#include "tests/metagame/chestroom/ChestRoomFixture.h"

namespace {

using ChestRoom::AlternativeReward;
using ChestRoom::Reward;
using ChestRoom::RewardType;

// The default alternative of 7 gems differs from the gem entries used in the tables, so a token
// reading "gems 7" shows that the alternative was taken.
Reward Skin(float weight, std::vector<AlternativeReward> alternatives = {{RewardType::COMMON, "skin-gems", 7}}) {
  return Reward{RewardType::SPECIAL, "skin", weight, 0, std::move(alternatives)};
}
Reward Gems(int32_t value, float weight) { return Reward{RewardType::COMMON, "gems", weight, value, {}}; }

// "skin ball" for a skin token (its skin is checked apart), "gems 7" for gems; with the weight.
std::string Describe(const ChestRoomManager::RewardToken& token, float weight) {
  std::string text;
  if (const auto* skin = std::get_if<ChestRoomManager::SpecialReward>(&token))
    text = skin->skinId.empty() ? "no skin " + skin->skinType : "skin " + skin->skinType;
  else
    text = "gems " + std::to_string(std::get<ChestRoomManager::CommonReward>(token).value);
  // The stream prints 1.5 and 1 without trailing zeros, which std::to_string would add, so the
  // expected texts stay short.
  std::ostringstream out;
  out << text << " w" << weight;
  return out.str();
}

struct VisitCase {
  const char* name;
  int packs;                                 // "ball" (4 skins), then "track" (4 skins)
  std::vector<std::string> unlockedBall;     // besides the default
  std::vector<std::string> unlockedTrack;
  std::vector<Reward> rewards;
  std::vector<std::string> tokens;
  size_t bestPrizes;
};

// Makes a failing case print its name instead of its raw bytes.
void PrintTo(const VisitCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> ALL = {"1", "2", "3"};

class ChestRoomVisit : public ChestRoomFixture, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(ChestRoomVisit, EachEntryBecomesItsToken) {
  const VisitCase& c = GetParam();
  SkinsConfig config = TwoPacks();
  config.skinPacks.resize(static_cast<size_t>(c.packs));
  // SetUp has already started the managers with two packs. The case may need one, and the pack
  // list has to be set before the skins load, so the set is built again.
  engine::GameObject::DestroyImmediate(kept_);
  Start(config);
  // Skins are unlocked before StartSession, since the session picks its tokens from what is locked
  // at that moment.
  for (const std::string& skin : c.unlockedBall) Unlock("ball", "ball-" + skin);
  for (const std::string& skin : c.unlockedTrack) Unlock("track", "track-" + skin);
  chest_->config.chestSkinsPageIndex = 0;
  chest_->config.chestSkinsPageCount = 1;
  chest_->config.rewards = c.rewards;

  // The seed may change which skin a token names, but not its kind, pack or weight, so each seed
  // is compared with the same list.
  for (int32_t seed = 1; seed <= 8; ++seed) {
    Utils::QRandom::SetSeed(seed);
    chest_->StartSession();
    std::vector<std::string> tokens;
    std::set<std::string> skins;
    for (size_t i = 0; i < chest_->rewardTokens.size(); ++i) {
      tokens.push_back(Describe(chest_->rewardTokens[i], chest_->rewardTokensProbabilities[i]));
      if (const auto* skin = std::get_if<ChestRoomManager::SpecialReward>(&chest_->rewardTokens[i]);
          skin && !skin->skinId.empty()) {
        EXPECT_TRUE(skins_->FindSkin(skin->skinType, skin->skinId)->IsLocked()) << skin->skinId;
        // insert reports false for an id already present, so two entries of one pack must name
        // different skins within a visit.
        EXPECT_TRUE(skins.insert(skin->skinId).second) << "a visit names " << skin->skinId << " twice";
      }
    }
    EXPECT_EQ(tokens, c.tokens) << "seed " << seed;
    EXPECT_EQ(chest_->GetPossibleSpecialReward().size(), c.bestPrizes);
    EXPECT_EQ(chest_->rewardTokensChosen, std::vector<bool>(c.rewards.size(), false));
  }
}

// A skin entry with nothing left to win takes its gem alternative and keeps its own weight: "gems
// 7 w1.5". Without an alternative it becomes the first gem entry with that entry's weight: "gems 5
// w2". If there is no gem entry either, it stays without a skin at weight 0. The first skin entry
// uses the first pack and later ones the last, so four entries need one ball skin and all three
// locked track skins.
INSTANTIATE_TEST_SUITE_P(
    Tables, ChestRoomVisit,
    ::testing::Values(
        VisitCase{"SkinsLockedInBothPacks", 2, {}, {}, {Skin(1.5f), Skin(1), Gems(5, 2)},
                  {"skin ball w1.5", "skin track w1", "gems 5 w2"}, 2},
        VisitCase{"AllChestSkinsWon", 2, ALL, ALL, {Skin(1.5f), Skin(1), Gems(5, 2)},
                  {"gems 7 w1.5", "gems 7 w1", "gems 5 w2"}, 0},
        VisitCase{"AllWonWithoutAlternatives", 2, ALL, ALL, {Gems(5, 2), Skin(1.5f, {}), Gems(9, 3)},
                  {"gems 5 w2", "gems 5 w2", "gems 9 w3"}, 0},
        VisitCase{"LockedOnlyInTheSecondPack", 2, ALL, {}, {Skin(1.5f), Skin(1), Gems(5, 2)},
                  {"gems 7 w1.5", "skin track w1", "gems 5 w2"}, 1},
        VisitCase{"LaterSkinEntriesUseTheLastPack", 2, {}, {}, {Skin(1), Skin(1), Skin(1), Skin(1)},
                  {"skin ball w1", "skin track w1", "skin track w1", "skin track w1"}, 4},
        VisitCase{"OnePack", 1, {"3"}, {}, {Skin(1), Skin(2), Gems(5, 2)}, {"skin ball w1", "skin ball w2", "gems 5 w2"}, 2},
        VisitCase{"NoSkinEntry", 2, {}, {}, {Gems(5, 2), Gems(6, 1)}, {"gems 5 w2", "gems 6 w1"}, 0},
        // One locked skin, two entries of its pack: the second has no skin left of its own.
        VisitCase{"ASkinLeftOverIsTheFirstGemEntry", 1, {"2", "3"}, {}, {Gems(5, 2), Skin(1, {}), Skin(1, {})},
                  {"gems 5 w2", "skin ball w1", "gems 5 w2"}, 1},
        VisitCase{"ASkinLeftOverWithoutGemEntriesIsNeverDrawn", 1, {"2", "3"}, {}, {Skin(1, {}), Skin(1, {})},
                  {"skin ball w1", "no skin ball w0"}, 1}),
    [](const ::testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

TEST_F(ChestRoomFixture, TheDrawGivesEachTokenOnceAndNeverOneOfWeightZero) {
  // The values are distinct, so the set of drawn values tells which entries came up. A repeat
  // among the three draws would leave it with fewer than three.
  chest_->config.rewards = {Gems(2, 1), Gems(4, 0), Gems(8, 3), Gems(16, 0.5f)};
  for (int32_t seed = 1; seed <= 20; ++seed) {
    Utils::QRandom::SetSeed(seed);
    chest_->StartSession();
    std::set<int32_t> drawn;
    for (int i = 0; i < 3; ++i) {
      auto token = chest_->GetReward();
      ASSERT_TRUE(token);
      drawn.insert(std::get<ChestRoomManager::CommonReward>(*token).value);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{2, 8, 16}));
    EXPECT_FALSE(chest_->GetReward()) << "only weight 0 is left";
  }
}

TEST_F(ChestRoomFixture, AChestsKeyAndPrizeAreWrittenTogetherWhenPaid) {
  events_->Call<Events::ChestRoom::RefillKey>();
  int32_t gemsBefore = gems_->gemCount;
  // Writes the refill first, so the stored count of 2 checked below can only come from the
  // payment.
  saves_->FlushNow();
  chest_->config.rewards = {Gems(50, 1)};
  chest_->StartSession();
  auto token = chest_->GetReward();
  ASSERT_TRUE(token);
  EXPECT_EQ(chest_->keyCount, 3) << "the draw spends nothing";

  // Paying takes the key as well as giving the prize: 3 keys become 2, and the count is announced
  // once more after the refill's 3.
  chest_->PayReward(*token);
  EXPECT_EQ(chest_->keyCount, 2);
  EXPECT_EQ(gems_->gemCount, gemsBefore + 50);
  EXPECT_EQ(StoredBytes(ChestRoomManager::SAVE_FILE_NAME), Int32Bytes({0, 2}));
  EXPECT_EQ(StoredBytes(GemManager::SAVE_FILE_NAME), Int32Bytes({0, gemsBefore + 50}));
  EXPECT_EQ(announced, (std::vector<int32_t>{3, 2}));

  // A skin prize costs a key too. The restart below then has to find 1 key and the skin unlocked,
  // both read back from the files.
  chest_->PayReward(ChestRoomManager::SpecialReward{"skin", "track", "track-2"});
  EXPECT_FALSE(skins_->FindSkin("track", "track-2")->IsLocked());
  Restart();
  EXPECT_EQ(chest_->keyCount, 1);
  EXPECT_FALSE(skins_->FindSkin("track", "track-2")->IsLocked());
}

TEST_F(ChestRoomFixture, AConsumedKeyAtZeroWritesNothing) {
  // Setting the count may itself announce and queue a write, so the list is cleared and the queue
  // flushed before the file is removed. After that, a file that reappears can only come from the
  // consumed key.
  chest_->SetKeyCount(0);
  announced.clear();
  saves_->FlushNow();
  std::filesystem::remove(GameSave::PathOf(ChestRoomManager::SAVE_FILE_NAME));
  events_->Call<Events::ChestRoom::ConsumeKey>();
  saves_->FlushNow();
  EXPECT_FALSE(FileExists(ChestRoomManager::SAVE_FILE_NAME));
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(chest_->keyCount, 0);
}

struct TableCase {
  const char* name;
  std::string rewards;  // JSON
  std::string fault;    // empty: accepted
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class RewardTable : public ::testing::TestWithParam<TableCase> {};

// The given entry plus eight valid gem entries make nine, the number of chests. A case thus varies
// one entry, and giving it weight 0 leaves eight that can be drawn.
std::string NineGems(const std::string& first) {
  std::string table = "[" + first;
  for (int i = 0; i < 8; ++i) table += R"(,{"type":1,"coefficient":1,"commonValue":3})";
  return table + "]";
}

TEST_P(RewardTable, IsCheckedWhenRead) {
  const TableCase& c = GetParam();
  engine::LogCapture log;
  nlohmann::json data = nlohmann::json::parse(std::string(R"({"keyProbabilities":[0.5],"rewards":)") + c.rewards + "}");
  ChestRoomConfig config;
  config.ReadFields(engine::FieldReader(data, "ChestRoomConfig.json"));
  // A refused reward table empties just the rewards; the key probabilities read from the same
  // object must remain.
  EXPECT_EQ(config.keyProbabilities, std::vector<float>{0.5f}) << "the rest of the asset stands";
  if (c.fault.empty()) {
    EXPECT_EQ(config.rewards.size(), 9u);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  } else {
    EXPECT_TRUE(config.rewards.empty());
    std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
  }
}

// Type 0 is a skin and type 1 gems. The first row uses the smallest accepted gem value, 2, and the
// last one goes just below it with 1. A skin is accepted only if its first alternative is gems, so
// a missing alternative and a skin alternative give the same fault.
INSTANTIATE_TEST_SUITE_P(
    Tables, RewardTable,
    ::testing::Values(
        TableCase{"NineGemEntries", NineGems(R"({"type":1,"coefficient":1,"commonValue":2})"), ""},
        TableCase{"ASkinWithAGemAlternative",
                  NineGems(R"({"type":0,"coefficient":1,"specialAlternatives":[{"type":1,"commonValue":9}]})"), ""},
        TableCase{"EightOfPositiveWeight", NineGems(R"({"type":1,"coefficient":0,"commonValue":2})"),
                  "fewer than the 9 chests"},
        TableCase{"AnUnknownType", NineGems(R"({"type":2,"coefficient":1,"commonValue":2})"), "unknown type 2"},
        TableCase{"ASkinWithoutAlternative", NineGems(R"({"type":0,"coefficient":1})"),
                  "without a gem first alternative"},
        TableCase{"ASkinWithASkinAlternative",
                  NineGems(R"({"type":0,"coefficient":1,"specialAlternatives":[{"type":0}]})"),
                  "without a gem first alternative"},
        TableCase{"OneGem", NineGems(R"({"type":1,"coefficient":1,"commonValue":1})"), "fewer than 2"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
