#pragma once
// The game's command line. Unknown options are an error, so a typo never silently starts a normal run.

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<long> frames;            // quit after this many frames
  std::optional<std::string> dataDir;    // replaces the persistent data folder
  std::optional<std::string> screenshot; // write the last frame here before quitting
  std::optional<std::string> record;     // record input into this file
  std::optional<std::string> replay;     // replay input from this file
  bool safeArea = false;                 // simulate a phone's cut-outs
  std::optional<std::string> gallery;    // open a developer scene instead of the game
  std::optional<int> seed;               // seeds the game's shared random source
  // The calendar starts at this instant, in UTC, whatever the machine's clock says, and runs with
  // the game's unscaled time: a headless replay then sees the same dates at every hour it is run.
  struct CalendarStart {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  };
  std::optional<CalendarStart> clock;
  std::optional<std::string> cloudDir;   // the game-services account's folder; none: not signed in
  std::optional<int> fromNotification;   // the app was opened by tapping the notification of this id

  // Parses argv; on failure returns nothing and sets `error` to a one-line reason.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};

}  // namespace engine
