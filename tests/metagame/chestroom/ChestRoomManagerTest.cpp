// The chest room's keys: "chestroom.bin", the key draw at each game-scene start, the key
// conditions, and what is announced.

#include "kernel/console/DebugConsole.h"
#include "tests/metagame/chestroom/ChestRoomFixture.h"

namespace {

using ChestRoom = ChestRoomFixture;

TEST_F(ChestRoom, KeysSurviveARestartInTheirFile) {
  EXPECT_EQ(StoredBytes(ChestRoomManager::SAVE_FILE_NAME), Int32Bytes({0, 0})) << "a first start writes 0 keys";
  AddKey();
  AddKey();
  EXPECT_EQ(StoredBytes(ChestRoomManager::SAVE_FILE_NAME), Int32Bytes({0, 2}));
  Restart();
  EXPECT_EQ(chest_->keyCount, 2);
  EXPECT_EQ(MessageManager::instance->AskInt("KeyCount"), 2);
}

TEST_F(ChestRoom, AStoredCountIsUsedAsItStands) {
  saves_->FlushNow();  // the first start's file, written before ours replaces it
  PutFile(ChestRoomManager::SAVE_FILE_NAME, Int32Bytes({0, 7}));
  Restart();
  EXPECT_EQ(chest_->keyCount, 7);
  EXPECT_TRUE(chest_->IsChestAvailable());
  chest_->keyAvailable = true;
  EXPECT_FALSE(chest_->IsKeyAvailable());
}

TEST_F(ChestRoom, APickUpStopsAtThreeAndIsNotAnnounced) {
  for (int i = 0; i < 4; ++i) AddKey();
  EXPECT_EQ(chest_->keyCount, 3);
  EXPECT_TRUE(chest_->IsChestAvailable());
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(StoredBytes(ChestRoomManager::SAVE_FILE_NAME), Int32Bytes({0, 3}));
}

TEST_F(ChestRoom, ConsumeRefillAndTheConsoleAnnounceTheCount) {
  events_->Call<Events::ChestRoom::ConsumeKey>();  // none held: nothing
  events_->Call<Events::ChestRoom::RefillKey>();
  events_->Call<Events::ChestRoom::ConsumeKey>();
  DebugConsole::Execute("chestroom.setkeys 9");
  EXPECT_EQ(announced, (std::vector<int32_t>{3, 2, 9}));
  EXPECT_EQ(chest_->keyCount, 9);
}

// Probabilities (0.2, 0.5) from index 1: the first level draws against 0.5; one without a key
// pushes the counter past the table, so the next one is certain; after a key, 0.2 again.
TEST_F(ChestRoom, TheDrawFollowsTheLevelsSinceTheLastKey) {
  chest_->config.keyProbabilities = {0.2f, 0.5f};
  chest_->sessionsAfterLastKey = 1;
  EXPECT_TRUE(ChestRoomManager::DrawKeyAvailable(chest_->config, 1, 0.5f));
  EXPECT_FALSE(ChestRoomManager::DrawKeyAvailable(chest_->config, 1, 0.51f));
  EXPECT_FALSE(ChestRoomManager::DrawKeyAvailable(chest_->config, 0, 0.21f));
  EXPECT_TRUE(ChestRoomManager::DrawKeyAvailable(chest_->config, 2, 0.99f));

  events_->Call<Events::Core::Init>();  // a common level without a key added
  events_->Call<Events::Core::End>();
  EXPECT_EQ(chest_->sessionsAfterLastKey, 2);
  events_->Call<Events::Core::PreInit>();
  EXPECT_TRUE(chest_->keyAvailable);
  events_->Call<Events::Core::Init>();
  EXPECT_TRUE(chest_->IsKeyAvailable());
  AddKey();
  events_->Call<Events::Core::End>();
  EXPECT_EQ(chest_->sessionsAfterLastKey, 0);
}

TEST_F(ChestRoom, BonusLevelsAndChallengesCarryNoKeyAndLeaveTheCounter) {
  chest_->config.keyProbabilities = {};
  chest_->sessionsAfterLastKey = 4;
  events_->Call<Events::Core::PreInit>();
  levels_->bonusActivated = true;
  events_->Call<Events::Core::Init>();
  EXPECT_TRUE(chest_->keyAvailable) << "an empty table makes every draw succeed";
  EXPECT_FALSE(chest_->IsKeyAvailable());
  events_->Call<Events::Core::End>();
  EXPECT_EQ(chest_->sessionsAfterLastKey, 4);
}

// Our integer range of (0, 1) is always 0, which would pass every draw; the draw is a fraction.
TEST_F(ChestRoom, AZeroProbabilityAlmostNeverPasses) {
  chest_->config.keyProbabilities = {0.0f};
  int passed = 0;
  for (int i = 0; i < 200; ++i) {
    chest_->sessionsAfterLastKey = 0;
    events_->Call<Events::Core::PreInit>();
    passed += chest_->keyAvailable ? 1 : 0;
  }
  EXPECT_EQ(passed, 0);
}

}  // namespace
