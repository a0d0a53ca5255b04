#pragma once
// A notification text ready for the platform: placeholders filled, emojis of its feel appended,
// an accent colour picked. Every dressing draws afresh from the shared generator.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

enum class NotificationFeel : int32_t {
  ALL = 0,
  JOYFUL = 1,
  COOL = 2,
  ACHIEVEMENT = 3,
  PRIZE = 4,
  SAD = 5,
  COMPETITIVE = 6,
  HUNGRY = 7,
  FRUSTRATED = 8,
  SURPRISED = 9,
  NONE = 10,
};

enum class NotificationExpression : int32_t { NAME = 0, LEVEL = 1, NEIGHBORS = 2 };

struct NotificationContent {
  // Dresses the title (1 or 2 emojis), then the text (1 to 3), then picks the colour.
  NotificationContent(std::string id, std::string_view rawTitle, std::string_view rawText, NotificationFeel feel);
  NotificationContent(std::string id, std::string title, std::string text, glm::vec4 color)
      : id(std::move(id)), title(std::move(title)), text(std::move(text)), color(color) {}

  // Each {placeholder} becomes an emoji of the feel it names or a value of the expression it
  // names (case ignored), else nothing; then a space and `emojiCount` emojis when there are any.
  static std::string BuildString(std::string_view raw, NotificationFeel feel, int32_t emojiCount);
  static std::string ExpressionEvaluator(std::string_view expression);
  static std::string GetEmoji(NotificationFeel feel);
  // The emojis of a feel, each one whole entry; empty for NONE.
  static std::span<const std::string> EmojisOf(NotificationFeel feel);
  static std::string GetArgument(NotificationExpression expression);
  static glm::vec4 GetColor();
  static bool ParseFeel(std::string_view name, NotificationFeel& feel);

  std::string id;
  std::string title;
  std::string text;
  glm::vec4 color{1.0f};
};
