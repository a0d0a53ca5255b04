#pragma once
// The body of a configuration answer of code 200: a JSON object whose keys are each optional:
// "str" and "dl" (strings), "ads" (an array of objects with "adId", "gName", "gId", "strSuff"
// as strings and "prob" as an int32 or the text of one). A body of any other form is refused
// whole, so a broken answer never changes the saved state.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/data/LumoraAdData.h"

struct LumoraConfigAnswer {
  std::optional<std::string> storePath;
  std::optional<std::string> downloadPath;
  // Fresh records (probability 1 when absent) in the answer's order; their flags are not set.
  std::optional<std::vector<LumoraAdData>> ads;
  // Ads left out because their id is not a plain file name.
  std::vector<std::string> rejectedAdIds;
};

// Absent, with the reason in `error`, when the body is not of the form above.
std::optional<LumoraConfigAnswer> ParseLumoraConfigAnswer(std::string_view body, std::string& error);
