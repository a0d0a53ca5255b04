// autoplay --out DIR [--levels NAME,NAME...] [--tries N] [--seed N] [--work DIR] [--assets DIR]
//     plays each level (all shipped levels by default) through the headless game until it is won
//     and writes the winning input to DIR/NAME.txt; the exit status says whether all were won.
// autoplay --check NAME --recording FILE [--seed N] [--work DIR] [--assets DIR]
//     replays a recording on its level and exits 0 only when it wins.

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/autoplay/core/LevelSearch.h"

namespace {

namespace fs = std::filesystem;
using namespace autoplay;

int Usage() {
  std::cerr << "usage: autoplay --out DIR [--levels NAME,...] [--tries N] [--seed N] [--work DIR] [--assets DIR]\n"
               "       autoplay --check NAME --recording FILE [--seed N] [--work DIR] [--assets DIR]\n";
  return 2;
}

bool ParseInt(const std::string& text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<std::vector<LevelChoice>> ParseLevels(const std::string& list) {
  std::vector<LevelChoice> levels;
  std::istringstream names(list);
  for (std::string name; std::getline(names, name, ',');) {
    std::optional<LevelChoice> level = LevelChoice::Parse(name);
    if (!level) {
      std::cerr << "autoplay: no level is named " << name << "\n";
      return std::nullopt;
    }
    levels.push_back(*level);
  }
  return levels;
}

TryResult Replay(const LevelChoice& level, const fs::path& recording, const SearchSettings& settings) {
  TrySetup setup;
  setup.level = level;
  setup.assetDir = settings.assetDir;
  setup.dataDir = settings.workDir / (level.Name() + "-check");
  setup.seed = settings.seed;
  setup.recording = recording;
  return RunTry(setup);
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    if (!key.starts_with("--")) return Usage();
    options[key.substr(2)] = argv[i + 1];
  }
  if (argc % 2 == 0) return Usage();
  SearchSettings settings;
  settings.assetDir = options.contains("assets") ? fs::path(options["assets"]) : fs::path(ASSET_DIR);
  settings.workDir = options.contains("work") ? fs::path(options["work"])
                                              : ScratchDir() / ("autoplay-" + std::to_string(getpid()));
  if (options.contains("seed") && !ParseInt(options["seed"], settings.seed)) return Usage();
  if (options.contains("tries") && (!ParseInt(options["tries"], settings.maxTries) || settings.maxTries < 1)) return Usage();

  if (options.contains("check")) {
    std::optional<LevelChoice> level = LevelChoice::Parse(options["check"]);
    if (!level || !options.contains("recording")) return Usage();
    if (!fs::exists(options["recording"])) {
      std::cerr << level->Name() << ": no recording at " << options["recording"] << "\n";
      return 1;
    }
    TryResult result = Replay(*level, options["recording"], settings);
    std::cout << level->Name() << ": " << OutcomeName(result.outcome) << " at frame " << result.endFrame << ", z "
              << result.ballZ << " of " << result.trackLength << "\n";
    fs::remove_all(settings.workDir);
    return result.outcome == TryResult::Outcome::WON ? 0 : 1;
  }

  if (!options.contains("out")) return Usage();
  std::vector<LevelChoice> levels = ShippedLevels();
  if (options.contains("levels")) {
    std::optional<std::vector<LevelChoice>> chosen = ParseLevels(options["levels"]);
    if (!chosen) return 2;
    levels = *chosen;
  }
  fs::path out = options["out"];
  fs::create_directories(out);
  bool allWon = true;
  for (const LevelChoice& level : levels) {
    SearchResult result = SearchLevel(level, settings);
    std::cout << result.Describe(level) << std::endl;
    fs::path recording = out / (level.Name() + ".txt");
    bool kept = result.won && WriteRecording(recording, result.best.events);
    // The recording is what the tests replay: it must win again on its own.
    if (kept && Replay(level, recording, settings).outcome != TryResult::Outcome::WON) {
      std::cout << level.Name() << ": its recording does not win again; removed" << std::endl;
      fs::remove(recording);
      kept = false;
    }
    allWon = allWon && kept;
  }
  fs::remove_all(settings.workDir);
  return allWon ? 0 : 1;
}
