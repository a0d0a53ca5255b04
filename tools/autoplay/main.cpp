// autoplay --out DIR [--levels NAME,NAME...] [--tries N] [--seed N] [--furthest DIR] [--work DIR] [--assets DIR]
//          [--pilot safe|knocks] [--lead-in FILE]
//     plays each level (all shipped levels by default) through the headless game until it is won
//     and writes the winning input to DIR/NAME.txt, and the names of those it could not win to
//     DIR/not-won.txt (with --furthest, the input of their furthest try to that folder's NAME.txt,
//     to look at with --check); the exit status says whether all were won. The "knocks" pilot
//     steers into knockable obstacles as well as round what stops the ball. A lead-in is a
//     recording that brings the game to the level in place of the console, and it starts the
//     written recording, which then gets there by itself when the game replays it.
// autoplay --check NAME --recording FILE [--picture PNG [--frames N]] [--seed N] [--work DIR] [--assets DIR]
//          [--lead-in FILE]
//     replays a recording on its level and exits 0 only when it wins; --picture writes the last
//     frame played (the frame limit's with --frames) as a picture of where the run got to.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/autoplay/core/LevelSearch.h"

namespace {

namespace fs = std::filesystem;
using namespace autoplay;

int Usage() {
  std::cerr << "usage: autoplay --out DIR [--levels NAME,...] [--tries N] [--seed N] [--furthest DIR] [--work DIR]\n"
               "                [--assets DIR] [--pilot safe|knocks] [--lead-in FILE]\n"
               "       autoplay --check NAME --recording FILE [--picture PNG [--frames N]] [--seed N] [--work DIR] [--assets DIR]\n"
               "                [--lead-in FILE]\n";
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

TryResult Replay(const LevelChoice& level, const fs::path& recording, const SearchSettings& settings,
                 TrySetup setup = {}) {
  setup.level = level;
  setup.assetDir = settings.assetDir;
  setup.dataDir = settings.workDir / (level.Name() + "-check");
  setup.seed = settings.seed;
  setup.leadIn = settings.leadIn;
  setup.recording = recording;
  return RunTry(setup);
}

// Brings DIR/not-won.txt up to date with the levels just played, in the shipped order. Several
// runs over groups of levels may share the folder, so the file is changed under a lock on it.
void UpdateNotWon(const fs::path& out, const std::vector<LevelChoice>& played, const std::set<std::string>& notWon) {
  fs::path list = out / "not-won.txt";
  int lock = open(out.c_str(), O_RDONLY | O_DIRECTORY);
  if (lock >= 0) flock(lock, LOCK_EX);
  std::set<std::string> names = notWon;
  std::ifstream old(list);
  for (std::string line; std::getline(old, line);) {
    bool replayed = std::any_of(played.begin(), played.end(), [&](const LevelChoice& l) { return l.Name() == line; });
    if (!line.empty() && !replayed) names.insert(line);
  }
  old.close();
  std::ofstream file(list, std::ios::trunc);
  for (const LevelChoice& level : ShippedLevels())
    if (names.contains(level.Name())) file << level.Name() << "\n";
  file.close();
  if (!file) std::cerr << "autoplay: could not write " << list << "\n";
  if (lock >= 0) close(lock);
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
  if (options.contains("pilot")) {
    if (options["pilot"] != "safe" && options["pilot"] != "knocks") return Usage();
    settings.seekKnocks = options["pilot"] == "knocks";
  }
  if (options.contains("lead-in")) {
    std::optional<std::vector<TimedEvent>> leadIn = ReadRecording(options["lead-in"]);
    if (!leadIn || leadIn->empty()) {
      std::cerr << "autoplay: no lead-in input in " << options["lead-in"] << "\n";
      return 2;
    }
    settings.leadIn = *leadIn;
  }

  if (options.contains("check")) {
    std::optional<LevelChoice> level = LevelChoice::Parse(options["check"]);
    if (!level || !options.contains("recording")) return Usage();
    int frames = static_cast<int>(TrySetup{}.maxFrames);
    if (!fs::exists(options["recording"])) {
      std::cerr << level->Name() << ": no recording at " << options["recording"] << "\n";
      return 1;
    }
    TrySetup look;
    if (options.contains("picture")) look.picture = options["picture"];
    if (options.contains("frames") && (!ParseInt(options["frames"], frames) || frames < 1)) return Usage();
    look.maxFrames = frames;
    TryResult result = Replay(*level, options["recording"], settings, look);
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
  std::set<std::string> notWon;
  for (const LevelChoice& level : levels) {
    SearchResult result = SearchLevel(level, settings);
    std::cout << result.Describe(level) << std::endl;
    fs::path recording = out / (level.Name() + ".txt");
    bool kept = result.won && WriteRecording(recording, result.best.events);
    // The recording is what the tests replay: it must win again on its own.
    if (kept && Replay(level, recording, settings).outcome != TryResult::Outcome::WON) {
      std::cout << level.Name() << ": its recording does not win again; removed" << std::endl;
      kept = false;
    }
    // A recording left from an earlier run would not win on what is played now.
    if (!kept) {
      fs::remove(recording);
      notWon.insert(level.Name());
      if (options.contains("furthest")) {
        fs::create_directories(options["furthest"]);
        WriteRecording(fs::path(options["furthest"]) / (level.Name() + ".txt"), result.best.events);
      }
    }
  }
  UpdateNotWon(out, levels, notWon);
  fs::remove_all(settings.workDir);
  return notWon.empty() ? 0 : 1;
}
