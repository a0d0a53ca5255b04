// Main-thread cost of saving a 1 KB file: building the image and handing it to the write queue.
// The disk write happens on the background writer, never inside this measurement.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "kernel/save/GameSave.h"
#include "kernel/save/GameSaveManager.h"

namespace {

void BM_GameSaveSave1KB(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / ("tumbleball-save-bench-" + std::to_string(::getpid()));
  engine::Paths::SetDataDir(folder);
  engine::EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  auto engine = std::make_unique<engine::Engine>(options);
  engine::GameObject::Create("Saves").AddComponent<Internal::GameSaveManager>();
  const std::string text(1016, 'g');  // with the version and the length prefix: 1 KB

  for (auto _ : state) {
    GameSave save(GameSave::Type::WRITE, 0);
    save.WriteString(text);
    save.Save("gems.bin");
  }
  engine.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameSaveSave1KB)->Unit(benchmark::kMicrosecond);

}  // namespace
