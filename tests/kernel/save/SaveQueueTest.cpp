/*
 * Checks, without any disk or engine, how the save queue orders and merges waiting images. A queue
 * holds units, each a list of files to be written together; a plain save makes a unit of one, and
 * a file never waits in two places. The tests save, group or requeue small one-byte images and
 * then compare the units with the expected order.
 */
#include "kernel/save/SaveQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(SaveQueue, SeveralSavesOfOneFileKeepOneElementWithTheLatestImage) {
  SaveQueue queue;
  queue.Save("score.bin", {1});
  queue.Save("gems.bin", {1});
  queue.Save("gems.bin", {2});
  queue.Save("gems.bin", {3});

  ASSERT_EQ(queue.Size(), 2u);
  EXPECT_EQ(queue.units()[0].front().name, "score.bin");
  ASSERT_EQ(queue.units()[1].size(), 1u);
  EXPECT_EQ(queue.units()[1].front().name, "gems.bin");
  EXPECT_EQ(queue.units()[1].front().data, Bytes{3});
}

TEST(SaveQueue, AReplacedElementKeepsItsPlace) {
  SaveQueue queue;
  queue.Save("a", {1});
  queue.Save("b", {1});
  queue.Save("a", {2});
  EXPECT_EQ(queue.TakeFirst()->front().data, Bytes{2});
  EXPECT_EQ(queue.TakeFirst()->front().name, "b");
  EXPECT_FALSE(queue.TakeFirst().has_value());
}

// The limit stops new names only; file7 is already queued, so its new image needs no further room.
TEST(SaveQueue, AFileBeyondTheLimitIsDroppedAndQueuedFilesStillTakeNewImages) {
  SaveQueue queue;
  for (size_t i = 0; i < SaveQueue::MAX_SAVE_QUEUE_SIZE; ++i) queue.Save("file" + std::to_string(i), {0});
  queue.Save("one-too-many", {0});
  queue.Save("file7", {9});

  EXPECT_EQ(queue.Size(), SaveQueue::MAX_SAVE_QUEUE_SIZE);
  EXPECT_EQ(queue.Find("one-too-many"), nullptr);
  EXPECT_EQ(queue.Find("file7")->data, Bytes{9});
}

// Each unit as "name=image name=image", in queue order.
std::vector<std::string> Units(const SaveQueue& queue) {
  // Shows only the first byte of each image; at() throws for an empty one, so the tests using this
  // need at least one byte.
  std::vector<std::string> units;
  for (const SaveQueueUnit& unit : queue.units()) {
    std::string text;
    for (const SaveQueueElement& element : unit)
      text += (text.empty() ? "" : " ") + element.name + "=" + std::to_string(element.data.at(0));
    units.push_back(text);
  }
  return units;
}

TEST(SaveQueue, AGroupTakesInTheQueuedUnitsOfItsFilesAtTheEarliestPlace) {
  SaveQueue queue;
  queue.Save("a", {1});
  queue.Save("b", {1});
  queue.SaveTogether({{"c", {1}}, {"d", {1}}});
  // Shares a with the first unit and d with the third, so both merge at the first place. c comes
  // along with its old image although this group doesn't name it, and b moves behind.
  queue.SaveTogether({{"d", {2}}, {"a", {2}}, {"e", {2}}});
  EXPECT_EQ(Units(queue), (std::vector<std::string>{"a=2 c=1 d=2 e=2", "b=1"}));
  queue.Save("c", {3});  // a later save of a member joins its unit
  EXPECT_EQ(Units(queue), (std::vector<std::string>{"a=2 c=3 d=2 e=2", "b=1"}));
}

TEST(SaveQueue, ARequeuedUnitKeepsTheImagesSavedSinceItFailed) {
  SaveQueue queue;
  queue.Save("z", {1});
  queue.Save("b", {5});
  // b=5 was saved after the failed b=1 and wins; a has nothing newer, so it returns and joins b's
  // unit in place.
  queue.Requeue({{"a", {1}}, {"b", {1}}});
  EXPECT_EQ(Units(queue), (std::vector<std::string>{"z=1", "b=5 a=1"}));
  // No file of this unit is queued, so it goes to the back.
  queue.Requeue({{"y", {1}}});
  EXPECT_EQ(Units(queue).back(), "y=1");
}

}  // namespace
