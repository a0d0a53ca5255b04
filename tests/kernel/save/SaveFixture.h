#pragma once
// An engine with its persistent data folder in a fresh scratch folder, and helpers to put and
// inspect raw save files there.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "kernel/save/GameSave.h"
#include "kernel/save/GameSaveManager.h"
#include "tests/support/EngineFixture.h"

using Bytes = std::vector<uint8_t>;

class SaveFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dataDir_ = std::filesystem::temp_directory_path() / ("tumbleball-save-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_ / GameSave::SAVE_FOLDER);
    previousDataDir_ = engine::Paths::DataDir();
    engine::Paths::SetDataDir(dataDir_);
  }
  void TearDown() override {
    EngineFixture::TearDown();  // the save queue flushes before the folder goes
    engine::Paths::SetDataDir(previousDataDir_);
    std::filesystem::remove_all(dataDir_);
    engine::Log::SetStderrEnabled(true);
  }

  Internal::GameSaveManager& AddSaveManager() {
    return engine::GameObject::Create("Saves").AddComponent<Internal::GameSaveManager>();
  }
  // Runs frames until the queue has written everything (bounded, so a stuck writer fails the test;
  // generous, since a loaded disk can take seconds to sync).
  void RunUntilWritten(Internal::GameSaveManager& manager) {
    for (int frame = 0; frame < 20000 && (manager.IsWriting() || !manager.saveQueue().IsEmpty()); ++frame) {
      RunFrames(1);
      usleep(500);
    }
    ASSERT_FALSE(manager.IsWriting());
  }

  // Plain helpers, also used to build parameter tables.
 public:
  static void PutFile(const std::string& name, const Bytes& bytes) {
    std::ofstream(GameSave::Folder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes FileBytes(const std::string& name) {
    std::ifstream in(GameSave::Folder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool FileExists(const std::string& name) { return std::filesystem::exists(GameSave::Folder() / name); }

  // A version-0 image holding one int.
  static Bytes IntImage(int32_t value) {
    GameSave save(GameSave::Type::WRITE, 0);
    save.WriteInt(value);
    return save.data();
  }

 protected:
  std::filesystem::path dataDir_;
  std::filesystem::path previousDataDir_;
};
