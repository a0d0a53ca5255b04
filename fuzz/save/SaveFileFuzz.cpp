// Arbitrary bytes as one of the files the game keeps, read at start-up by the real loading steps
// of its manager, with every other manager starting from its defaults. Nothing may crash or read
// out of bounds, and the state the managers end in must survive their own Save and a second start
// unchanged: the files written after the first start are written again byte for byte.
//
// Input: the first byte picks the file (its index in SAVE_FILES), the rest is its content.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/save/GameSave.h"
#include "kernel/save/GameSaveManager.h"
#include "kernel/sessions/RetentionManager.h"
#include "kernel/sessions/SessionManager.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyMissions.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "metagame/daily/DailyReward.h"
#include "metagame/roulette/Roulette.h"
#include "metagame/skins/SkinsManager.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/gems/GemManager.h"
#include "progression/levels/LevelManager.h"
#include "progression/levels/Progression.h"
#include "progression/offers/OfferManager.h"
#include "progression/score/ScoreManager.h"
#include "services/notifications/NotificationManager.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Files = std::map<std::string, Bytes>;

// Every file the game keeps today; a later save file adds its name and its manager below.
const char* const SAVE_FILES[] = {
    LevelManager::SAVE_FILE_NAME,   GemManager::SAVE_FILE_NAME,       ScoreManager::SAVE_FILE_NAME,
    ChallengesManager::SAVE_FILE_NAME, SkinsManager::SAVE_FILE_NAME, SessionManager::SAVE_FILE_NAME,
    RetentionManager::SAVE_FILE_NAME, ChestRoomManager::SAVE_FILE_NAME, Roulette::SAVE_FILE_NAME,
    DailyMissionsManager::SAVE_FILE_NAME, DailyReward::SAVE_FILE_NAME, NotificationManager::SAVE_FILE_NAME,
    OfferManager::SAVE_FILE_NAME,
};
constexpr size_t SAVE_FILE_COUNT = std::size(SAVE_FILES);

std::filesystem::path SaveFolder() { return engine::Paths::DataDir() / GameSave::SAVE_FOLDER; }

Files ReadFolder() {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = Bytes(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void WriteFolder(const Files& files) {
  std::filesystem::remove_all(SaveFolder());
  std::filesystem::create_directories(SaveFolder());
  for (const auto& [name, bytes] : files)
    std::ofstream(SaveFolder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One start of the game over the save folder: the kept managers, their loading steps, then every
// manager saves what it holds and the queue writes it.
Files StartLoadAndSave() {
  engine::EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  auto engine = std::make_unique<engine::Engine>(options);
  auto& kept = engine::GameObject::Create("Managers");
  kept.KeepOnSceneLoad();
  kept.AddComponent<EventManager>();
  kept.AddComponent<MessageManager>();
  auto& loading = kept.AddComponent<ResourceManager>();
  auto& saves = kept.AddComponent<Internal::GameSaveManager>();
  kept.AddComponent<DebugShortcuts>();
  kept.AddComponent<Progression>();
  auto& levels = kept.AddComponent<LevelManager>();
  auto& gems = kept.AddComponent<GemManager>();
  auto& score = kept.AddComponent<ScoreManager>();
  auto& challenges = kept.AddComponent<ChallengesManager>();
  auto& skins = kept.AddComponent<SkinsManager>();
  auto& sessions = kept.AddComponent<SessionManager>();
  auto& retention = kept.AddComponent<RetentionManager>();
  auto& chestRoom = kept.AddComponent<ChestRoomManager>();
  auto& roulette = kept.AddComponent<Roulette>();
  auto& daily = engine::GameObject::Create("Daily");
  daily.KeepOnSceneLoad();
  daily.AddComponent<Daily>();
  auto& reward = daily.AddComponent<DailyReward>();
  auto& missions = daily.AddComponent<DailyMissionsManager>();
  daily.AddComponent<DailyMissions>();
  // Without preferences the switch reads off, so no plan with random times is drawn; its loading
  // step writes the file it read.
  kept.AddComponent<NotificationManager>();
  auto& offers = kept.AddComponent<OfferManager>();
  engine->RunFrames(1);
  loading.ProcessLoadingQueue();
  for (int frame = 0; frame < 200 && !loading.IsLoadingDone(); ++frame) engine->RunFrames(1);
  if (!loading.IsLoadingDone()) {
    std::fprintf(stderr, "the loading queue did not end\n");
    std::abort();
  }
  levels.Save();
  gems.Save();
  score.Save();
  challenges.Save();
  skins.Save();
  sessions.Save();
  retention.Save();
  chestRoom.Save();
  roulette.Save();
  reward.Save();
  missions.Save();
  offers.Save();
  saves.FlushNow();
  engine.reset();
  return ReadFolder();
}

void Check(bool condition, const std::string& what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  // Every start syncs its files to the disk; in memory that costs next to nothing.
  std::filesystem::path scratch = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                            : std::filesystem::temp_directory_path();
  engine::Paths::SetDataDir(scratch / ("save-file-fuzz-" + std::to_string(::getpid())));
  std::atexit([] {
    std::error_code error;
    std::filesystem::remove_all(engine::Paths::DataDir(), error);
  });
  engine::Paths::SetAssetDir(ASSET_DATA_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string name = SAVE_FILES[data[0] % SAVE_FILE_COUNT];
  WriteFolder({{name, Bytes(data + 1, data + size)}});

  Files first = StartLoadAndSave();
  WriteFolder(first);
  Files second = StartLoadAndSave();

  for (const auto& [file, bytes] : first) {
    if (file.ends_with("1")) continue;  // backups hold the previous images by design
    auto again = second.find(file);
    Check(again != second.end(), file + " was not written again");
    Check(again->second == bytes, file + " changed on its second start (fuzzed file: " + name + ")");
  }
  return 0;
}
