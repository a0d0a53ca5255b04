#include "kernel/save/SaveQueue.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(SaveQueue, SeveralSavesOfOneFileKeepOneElementWithTheLatestImage) {
  SaveQueue queue;
  queue.Save("score.bin", {1});
  queue.Save("gems.bin", {1});
  queue.Save("gems.bin", {2});
  queue.Save("gems.bin", {3});

  ASSERT_EQ(queue.Size(), 2u);
  EXPECT_EQ(queue.elements()[0].name, "score.bin");
  EXPECT_EQ(queue.elements()[1].name, "gems.bin");
  EXPECT_EQ(queue.elements()[1].data, Bytes{3});
}

TEST(SaveQueue, AReplacedElementKeepsItsPlace) {
  SaveQueue queue;
  queue.Save("a", {1});
  queue.Save("b", {1});
  queue.Save("a", {2});
  EXPECT_EQ(queue.TakeFirst()->data, Bytes{2});
  EXPECT_EQ(queue.TakeFirst()->name, "b");
  EXPECT_FALSE(queue.TakeFirst().has_value());
}

TEST(SaveQueue, AFileBeyondTheLimitIsDroppedAndQueuedFilesStillTakeNewImages) {
  SaveQueue queue;
  for (size_t i = 0; i < SaveQueue::MAX_SAVE_QUEUE_SIZE; ++i) queue.Save("file" + std::to_string(i), {0});
  queue.Save("one-too-many", {0});
  queue.Save("file7", {9});

  EXPECT_EQ(queue.Size(), SaveQueue::MAX_SAVE_QUEUE_SIZE);
  EXPECT_EQ(queue.Find("one-too-many"), nullptr);
  EXPECT_EQ(queue.Find("file7")->data, Bytes{9});
}

}  // namespace
