/*
 * Turns raw title and text templates into finished notification strings and picks a colour. The
 * constructor calls BuildString for each template, which passes every placeholder to
 * ExpressionEvaluator, and that looks for a feel name first and an expression name second. Names,
 * emojis and arguments sit in tables indexed by enum value, so the tables and the enums must keep
 * the same order. The random picks come from one shared generator, so reordering the calls changes
 * what a given generator state produces.
 */
#include "services/notifications/NotificationContent.h"

#include <array>
#include <cctype>
#include <span>
#include <vector>

#include "kernel/random/QRandom.h"

namespace {
// A name's position is its enum value: "SAD" stands at 5, as NotificationFeel::SAD does. There are
// eleven names but ten emoji lists, because NONE can be parsed yet has no emojis.
constexpr std::array<const char*, 11> FEEL_NAMES = {"ALL",         "JOYFUL", "COOL",        "ACHIEVEMENT",
                                                    "PRIZE",       "SAD",    "COMPETITIVE", "HUNGRY",
                                                    "FRUSTRATED",  "SURPRISED", "NONE"};
// The order follows NotificationExpression and the rows of Args().
constexpr std::array<const char*, 3> EXPRESSION_NAMES = {"NAME", "LEVEL", "NEIGHBORS"};

// One entry per emoji; a few carry the variation selector U+FE0F and must stay whole.
const std::array<std::vector<std::string>, 10>& Emojis() {
  // Rows follow NotificationFeel from ALL to SURPRISED. The entries are strings because one emoji
  // takes several bytes in UTF-8. An emoji listed twice in a row, such as 😬 in the first, holds
  // two places in the draw.
  static const std::array<std::vector<std::string>, 10> emojis = {{
      {"😂", "🤣", "😃", "😀", "😄", "😁", "🙃", "😌", "☺️", "😊", "😉", "🤠", "😜", "😋", "😝", "😛", "🤪", "😍",
       "😘", "🥰", "😻", "🤩", "🤗", "😎", "🥳", "🥺", "😞", "😩", "😖", "😢", "😥", "😭", "☹️", "🙁", "😟", "🤔",
       "😬", "😏", "😑", "😐", "😶", "🙄", "😒", "🤨", "🤐", "🧐", "🤢", "🥶", "🤮", "🥴", "😷", "😤", "😬", "🤕",
       "😖", "😡", "😠", "😱", "😨", "😰", "😳", "😵", "😮", "😯", "😲", "😧", "🤯", "😺", "😸", "😹", "😿", "😼",
       "😾", "🙀", "💞", "💕", "💓", "💘", "💖", "💗", "❤️", "💛", "🧡", "💚", "💙", "💔", "🕺", "💃", "🎉", "🎈",
       "🎄", "🎃", "🌹", "🎀", "💯", "⚽", "🏀", "🏅", "🥇", "🎖", "👑", "🏆", "✨", "🎁", "💥", "💣", "🔥", "🐽",
       "🦄", "🐘", "🐨", "🦞", "🦖", "🐙", "🐊", "🦁", "👽", "👻", "🐞", "🌞", "🌙", "💩", "🤡", "🙈", "👿", "😈",
       "💀", "☠️", "👺", "👹", "🍃", "🍂", "🌧", "🌱", "💧", "🌵", "🕸", "🎮", "🎯", "🚀", "💰", "🔱", "❌", "❗",
       "⏰", "🧠", "👁", "🎸", "🥁", "🎲", "🗡", "🧨", "👀"},
      {"😄", "😇", "😍", "🥰", "😛", "🤗", "😬", "😻"},
      {"🤠", "😎", "👻", "😏", "🤩", "😉", "😈"},
      {"🔥", "🎖", "🏆", "⭐️", "🏅", "👑", "💯", "👏"},
      {"🎁", "🎈", "🎉", "💰", "🤑", "💵", "🥳"},
      {"🥺", "😩", "😵", "😟", "😢"},
      {"💪", "✌️", "🔥", "💯", "🏆", "😡", "😠"},
      {"😛", "😋", "🤤"},
      {"😥", "🤕", "🤯", "😡", "👿", "☠️", "😤", "😫"},
      {"🤨", "😳", "🤯", "😱", "😨", "🤐", "😲"},
  }};
  return emojis;
}

// One row per expression: names, levels, neighbours. No row may be empty, since GetArgument
// dereferences its pick without a check.
const std::array<std::vector<std::string>, 3>& Args() {
  static const std::array<std::vector<std::string>, 3> args = {{
      {"James", "John", "Robert", "Michael", "William", "David", "Richard", "Joseph", "Thomas", "Charles", "Mary",
       "Patricia", "Jennifer", "Linda", "Elizabeth", "Barbara", "Susan", "Jessica", "Sarah", "Karen"},
      {"100", "200", "500", "1000", "2000", "5000"},
      {"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
  }};
  return args;
}

constexpr std::array<glm::vec4, 10> PALETTE = {{{0.98f, 0.25f, 0.27f, 1.0f},
                                                {0.95f, 0.45f, 0.17f, 1.0f},
                                                {0.97f, 0.59f, 0.12f, 1.0f},
                                                {0.98f, 0.52f, 0.29f, 1.0f},
                                                {0.98f, 0.78f, 0.31f, 1.0f},
                                                {0.56f, 0.75f, 0.43f, 1.0f},
                                                {0.26f, 0.67f, 0.55f, 1.0f},
                                                {0.30f, 0.56f, 0.56f, 1.0f},
                                                {0.34f, 0.46f, 0.56f, 1.0f},
                                                {0.15f, 0.49f, 0.63f, 1.0f}}};

// The END values are exclusive: a title gets 1 or 2 emojis, a text 1 to 3.
constexpr int32_t TITLE_EMOJIS_MIN = 1, TITLE_EMOJIS_END = 3;
constexpr int32_t TEXT_EMOJIS_MIN = 1, TEXT_EMOJIS_END = 4;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter because std::toupper is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}
}  // namespace

NotificationContent::NotificationContent(std::string contentId, std::string_view rawTitle, std::string_view rawText,
                                         NotificationFeel feel)
    : id(std::move(contentId)) {
  // The emoji count is drawn before any placeholder is filled, because arguments are evaluated
  // before the call.
  title = BuildString(rawTitle, feel, Utils::QRandom::Range(TITLE_EMOJIS_MIN, TITLE_EMOJIS_END));
  text = BuildString(rawText, feel, Utils::QRandom::Range(TEXT_EMOJIS_MIN, TEXT_EMOJIS_END));
  color = GetColor();
}

// On failure `feel` is left as it was, so a caller's default survives.
bool NotificationContent::ParseFeel(std::string_view name, NotificationFeel& feel) {
  for (size_t i = 0; i < FEEL_NAMES.size(); ++i) {
    if (EqualsIgnoringCase(name, FEEL_NAMES[i])) {
      feel = static_cast<NotificationFeel>(i);
      return true;
    }
  }
  return false;
}

std::string NotificationContent::ExpressionEvaluator(std::string_view expression) {
  NotificationFeel feel{};
  if (ParseFeel(expression, feel)) return GetEmoji(feel);
  for (size_t i = 0; i < EXPRESSION_NAMES.size(); ++i) {
    if (EqualsIgnoringCase(expression, EXPRESSION_NAMES[i]))
      return GetArgument(static_cast<NotificationExpression>(i));
  }
  return {};
}

// Copies plain text and replaces placeholders from left to right. For "Hi {NAME}!" `open` is 3 and
// `close` is 8: "Hi " is copied, the 4 characters from position 4 are evaluated, and the scan goes
// on at 9 with "!".
std::string NotificationContent::BuildString(std::string_view raw, NotificationFeel feel, int32_t emojiCount) {
  std::string built;
  size_t at = 0;
  while (at < raw.size()) {
    size_t open = raw.find('{', at);
    size_t close = open == std::string_view::npos ? open : raw.find('}', open + 1);
    // A brace that is never closed is kept as plain text with all that follows it; the emojis are
    // still appended afterwards.
    if (close == std::string_view::npos) {
      built.append(raw.substr(at));
      break;
    }
    built.append(raw.substr(at, open - at));
    // Only `raw` is searched, so braces in an inserted value would not be expanded again.
    built.append(ExpressionEvaluator(raw.substr(open + 1, close - open - 1)));
    at = close + 1;
  }
  if (emojiCount > 0) {
    built.push_back(' ');
    for (int32_t i = 0; i < emojiCount; ++i) built.append(GetEmoji(feel));
  }
  return built;
}

std::span<const std::string> NotificationContent::EmojisOf(NotificationFeel feel) {
  auto index = static_cast<size_t>(feel);
  // NONE is 10 and lies just past the ten lists, so it yields an empty span. A negative value
  // becomes a huge index in the cast and ends here as well.
  if (index >= Emojis().size()) return {};
  return Emojis()[index];
}

std::string NotificationContent::GetEmoji(NotificationFeel feel) {
  std::span<const std::string> emojis = EmojisOf(feel);
  // An empty list is caught before the draw, as there would be no element to dereference.
  return emojis.empty() ? std::string() : *Utils::QRandom::Random(emojis);
}

std::string NotificationContent::GetArgument(NotificationExpression expression) {
  auto index = static_cast<size_t>(expression);
  if (index >= Args().size()) return {};
  return *Utils::QRandom::Random(Args()[index]);
}

glm::vec4 NotificationContent::GetColor() {
  return PALETTE[static_cast<size_t>(Utils::QRandom::Index(static_cast<int32_t>(PALETTE.size())))];
}
