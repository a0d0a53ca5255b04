/*
 * Turns the argument list into a CommandLine in one pass from left to right. Flags set a bool,
 * while other options take the next argument through a shared helper and check it before storing
 * it. The first problem sets the error text and ends the parse, so callers get a complete result
 * or none. Parsing only stores values, help included; acting on them is up to the caller.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <cstdio>

namespace engine {

namespace {
// Expects a month from 1 to 12, since it indexes the table directly. Century years are leap only
// when 400 divides them: 2000 has a 29 February, 1900 does not.
int DaysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : DAYS[month - 1];
}
}  // namespace

// The first element is already read as an option, so the program's name must not be in the list.
// When an option is repeated, the last value wins.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as it stands, even one that begins with dashes, and moves the loop
    // past it. The name in arg was bound before that step, so error texts still show the option
    // itself.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--safe-area") {
      line.safeArea = true;
    } else if (arg == "--frames") {
      auto text = value();
      if (!text) return std::nullopt;
      long frames = 0;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), frames);
      // Reading must also end at the end of the text: "12abc" parses as 12 but stops at the a, so
      // it is refused. Empty text and numbers too large for the type fail through ec.
      if (ec != std::errc() || end != text->data() + text->size() || frames < 0) {
        error = "--frames needs a whole number of frames, not '" + *text + "'";
        return std::nullopt;
      }
      line.frames = frames;
    } else if (arg == "--seed") {
      auto text = value();
      if (!text) return std::nullopt;
      int seed = 0;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
      // Unlike the frame count, a seed may be negative.
      if (ec != std::errc() || end != text->data() + text->size()) {
        error = "--seed needs a whole number, not '" + *text + "'";
        return std::nullopt;
      }
      line.seed = seed;
    } else if (arg == "--clock") {
      auto text = value();
      if (!text) return std::nullopt;
      CalendarStart start;
      char end = 0;
      // The final %c catches trailing text. "2024-02-29T08:30" fills five fields and passes, while
      // the same text with a Z after it fills six and is refused.
      bool read = std::sscanf(text->c_str(), "%4d-%2d-%2dT%2d:%2d%c", &start.year, &start.month, &start.day,
                              &start.hour, &start.minute, &end) == 5;
      // The order counts: the month is known to be in range before DaysInMonth uses it as an
      // index. A failed read stops the test at once.
      if (!read || start.year < 1 || start.month < 1 || start.month > 12 || start.day < 1 ||
          start.day > DaysInMonth(start.year, start.month) ||
          start.hour < 0 || start.hour > 23 || start.minute < 0 || start.minute > 59) {
        error = "--clock needs a UTC date and time as YYYY-MM-DDTHH:MM, not '" + *text + "'";
        return std::nullopt;
      }
      line.clock = start;
    } else if (arg == "--from-notification") {
      auto text = value();
      if (!text) return std::nullopt;
      int id = 0;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), id);
      if (ec != std::errc() || end != text->data() + text->size() || id < 0) {
        error = "--from-notification needs a notification id (a whole number from 0), not '" + *text + "'";
        return std::nullopt;
      }
      line.fromNotification = id;
    } else if (arg == "--data-dir" || arg == "--screenshot" || arg == "--record" || arg == "--replay" ||
               arg == "--gallery" || arg == "--cloud-dir") {
      auto text = value();
      if (!text) return std::nullopt;
      // The outer condition lets only these six names in, so exactly one of these lines stores the
      // value. A new option of this kind needs its name in both places.
      if (arg == "--data-dir") line.dataDir = *text;
      if (arg == "--screenshot") line.screenshot = *text;
      if (arg == "--record") line.record = *text;
      if (arg == "--replay") line.replay = *text;
      if (arg == "--gallery") line.gallery = *text;
      if (arg == "--cloud-dir") line.cloudDir = *text;
    } else {
      error = "unknown option '" + arg + "' (see --help)";
      return std::nullopt;
    }
  }
  return line;
}

// This text is written by hand apart from Parse, so a change to an option has to be made in both.
std::string CommandLine::Usage() {
  return "Usage: tumbleball [options]\n"
         "  --headless          run without a window and without sound\n"
         "  --frames N          quit after N frames\n"
         "  --data-dir DIR      keep saves, settings and the log in DIR\n"
         "  --screenshot PATH   write the last frame to PATH (PNG) before quitting\n"
         "  --record FILE       record the input of this run into FILE\n"
         "  --replay FILE       replay the input recorded in FILE\n"
         "  --seed N            seed the game's random draws (gems, keys, level order)\n"
         "  --clock DATE        start the calendar at DATE (UTC, YYYY-MM-DDTHH:MM), for repeatable replays\n"
         "  --safe-area         simulate a phone's screen cut-outs\n"
         "  --gallery NAME      open a developer scene (widgets) instead of the game\n"
         "  --cloud-dir DIR     sign in to the game-services account kept in DIR (cloud save)\n"
         "  --from-notification ID  start as if the notification ID had been tapped\n"
         "  --help              show this text\n";
}

}  // namespace engine
