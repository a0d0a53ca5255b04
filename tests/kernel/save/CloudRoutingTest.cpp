// While a cloud backend is available, GameSave reads from it and saves to it as well as locally.
#include <gtest/gtest.h>

#include <map>

#include "kernel/cloudsave/CloudSaveManagerBase.h"
#include "tests/kernel/save/SaveFixture.h"

namespace {

// A backend kept in memory: saves maps file names to their bytes, and a test flips available to
// switch the routing. Adding the component is all the fixture does to make GameSave use it.
class FakeCloud : public CloudSaveManagerBase {
  COMPONENT_TYPE(FakeCloud)
 public:
  bool available = true;
  // The transparent comparison lets find() take a string_view without building a string.
  std::map<std::string, Bytes, std::less<>> saves;

  bool IsCloudSaveAvailable() override { return available; }
  void LoadAll(bool) override {}
  bool Exists(std::string_view name) override { return saves.find(name) != saves.end(); }
  void Delete(std::string_view name) override { saves.erase(std::string(name)); }
  std::optional<Bytes> GetSaveData(std::string_view name) override {
    auto it = saves.find(name);
    if (it == saves.end()) return std::nullopt;
    return it->second;
  }
  void Save(std::string_view name, const Bytes& data) override { saves[std::string(name)] = data; }
  // The co_return makes this a coroutine that finishes at once, so there is nothing to wait for.
  engine::Routine InitialWait() override { co_return; }
};

class CloudRoutingTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    manager_ = &AddSaveManager();
    cloud_ = &engine::GameObject::Create("Cloud").AddComponent<FakeCloud>();
  }
  Internal::GameSaveManager* manager_ = nullptr;
  FakeCloud* cloud_ = nullptr;
};

TEST_F(CloudRoutingTest, ReadsComeFromTheBackendWhileItIsAvailable) {
  // The two copies differ, so the value read tells which one was used.
  cloud_->saves["gems.bin"] = IntImage(70);
  PutFile("gems.bin", IntImage(1));

  GameSave save(GameSave::Type::READ, -1);
  save.Load("gems.bin");
  EXPECT_EQ(save.ReadInt(0), 70);

  cloud_->available = false;
  GameSave local(GameSave::Type::READ, -1);
  local.Load("gems.bin");
  EXPECT_EQ(local.ReadInt(0), 1);
}

TEST_F(CloudRoutingTest, SavesGoToTheBackendAndToTheLocalQueue) {
  GameSave save(GameSave::Type::WRITE, 0);
  save.WriteInt(8);
  save.Save("score.bin");

  EXPECT_EQ(cloud_->saves["score.bin"], IntImage(8));
  // The writer was never started, so the image is still waiting in the queue.
  ASSERT_NE(manager_->saveQueue().Find("score.bin"), nullptr);
  EXPECT_EQ(manager_->saveQueue().Find("score.bin")->data, IntImage(8));
}

TEST_F(CloudRoutingTest, TheLocalBackupIsKeptEvenWhenTheBackendLacksTheFile) {
  PutFile("score.bin", IntImage(1));
  // While the backend is available Exists answers for it, not for the disk. The backup step must
  // therefore look at the local file itself, or the old content, 1, would be overwritten without a
  // copy.
  ASSERT_FALSE(GameSave::Exists("score.bin"));  // the backend has never heard of it

  manager_->StartWriter();
  GameSave save(GameSave::Type::WRITE, 0);
  save.WriteInt(2);
  save.Save("score.bin");
  RunUntilWritten(*manager_);

  EXPECT_EQ(FileBytes("score.bin1"), IntImage(1));
  EXPECT_EQ(FileBytes("score.bin"), IntImage(2));
}

// With a backend available the deletion goes there alone, so the local copy stays and can be read
// again once the backend is gone.
TEST_F(CloudRoutingTest, DeleteAsksTheBackendAndKeepsTheLocalFile) {
  cloud_->saves["skins.bin"] = IntImage(1);
  PutFile("skins.bin", IntImage(1));
  GameSave::Delete("skins.bin");
  EXPECT_FALSE(cloud_->Exists("skins.bin"));
  EXPECT_TRUE(FileExists("skins.bin"));
}

}  // namespace
