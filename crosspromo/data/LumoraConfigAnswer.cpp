/*
 * Turns the body of a configuration answer into a record, or into nothing plus a reason. The
 * helpers write the reason at the first wrong value and their callers return at once, so a
 * half-filled answer does not get out. An ad with an unfit id is no such failure: it is set aside
 * and the rest are still read.
 */
#include "crosspromo/data/LumoraConfigAnswer.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "crosspromo/data/LumoraAdId.h"

namespace {

using Json = nlohmann::json;

// An absent key counts as success and leaves `target` as it was; a null value is present but not a
// string, so it fails.
bool ReadText(const Json& object, const char* key, std::string& target, std::string& error) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + key + "\" is not a string";
    return false;
  }
  target = it->get<std::string>();
  return true;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  int32_t value = 0;
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12" passes, while "12a", " 12" and "+12" do not, and
  // "2147483648" is out of range.
  if (status != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int32_t> ReadProbability(const Json& value) {
  if (value.is_number_integer()) {
    // Unsigned values are compared as uint64 first, because 18446744073709551615 read as int64
    // would become -1 and pass the range check below.
    if (value.is_number_unsigned()) {
      const uint64_t number = value.get<uint64_t>();
      if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      return static_cast<int32_t>(number);
    }
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
      return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (value.is_string()) return ParseInt32(value.get_ref<const std::string&>());
  return std::nullopt;
}

bool ReadAd(const Json& object, LumoraAdData& ad, std::string& error) {
  if (!object.is_object()) {
    error = "an element of \"ads\" is not an object";
    return false;
  }
  if (!ReadText(object, "adId", ad.adId, error) || !ReadText(object, "gName", ad.gameName, error) ||
      !ReadText(object, "gId", ad.gameId, error) || !ReadText(object, "strSuff", ad.gameStoreSuffix, error))
    return false;
  if (auto prob = object.find("prob"); prob != object.end()) {
    std::optional<int32_t> value = ReadProbability(*prob);
    if (!value) {
      error = "\"prob\" is not an int32: " + prob->dump();
      return false;
    }
    ad.probability = *value;
  }
  return true;
}

}  // namespace

std::optional<LumoraConfigAnswer> ParseLumoraConfigAnswer(std::string_view body, std::string& error) {
  // With exceptions turned off, malformed text yields a discarded value, which is tested next.
  const Json root = Json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the body is not a JSON object";
    return std::nullopt;
  }
  LumoraConfigAnswer answer;
  std::string text;
  // The key is looked up first so that an absent path stays unset while an empty string is stored
  // as given.
  if (root.contains("str")) {
    if (!ReadText(root, "str", text, error)) return std::nullopt;
    answer.storePath = text;
  }
  if (root.contains("dl")) {
    if (!ReadText(root, "dl", text, error)) return std::nullopt;
    answer.downloadPath = text;
  }
  if (auto ads = root.find("ads"); ads != root.end()) {
    if (!ads->is_array()) {
      error = "\"ads\" is not an array";
      return std::nullopt;
    }
    // An empty array gives a present but empty list, distinct from a missing key.
    answer.ads.emplace();
    for (const Json& element : *ads) {
      LumoraAdData ad;
      if (!ReadAd(element, ad, error)) return std::nullopt;
      // An ad without "adId" has an empty id and lands among the rejected.
      if (IsPlainAdId(ad.adId))
        answer.ads->push_back(std::move(ad));
      else
        answer.rejectedAdIds.push_back(std::move(ad.adId));
    }
  }
  return answer;
}
