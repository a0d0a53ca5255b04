/*
 * Converts between a level's byte stream and LevelLayout in both directions. StreamParser reads
 * six sections in a fixed order; the obstacle groups come first because they supply the count
 * against which later sections check their indices. StreamComposer writes the same sections in the
 * same order, so a field added, resized or moved on one side has to change on the other, along
 * with the byte sizes below. On an error the parser returns at once, while the composer carries on
 * writing and drops the bytes at the end.
 */
#include "gameplay/level/LevelStream.h"

#include <cmath>
#include <limits>

#include "gameplay/level/ByteReader.h"
#include "gameplay/level/ByteWriter.h"
#include "gameplay/level/LevelUtils.h"

namespace gameplay {
namespace {

// Byte sizes of the fixed parts of each record, used to refuse a count the stream cannot hold.
constexpr size_t POSITION_BYTES = 4;
// Three angles and three scale lengths of 2 bytes each, type, weight, a 2-byte y and the 2-byte
// position count: 6 + 6 + 1 + 1 + 2 + 2 = 18.
constexpr size_t GROUP_HEADER_BYTES = 18;
constexpr size_t GEM_ROW_HEADER_BYTES = 4;
constexpr size_t INDEX_BYTES = 2;
// Two indices, three lengths, duration, the oscillation byte and delay: 4 + 6 + 2 + 1 + 2 = 15.
constexpr size_t MOVING_BYTES = 15;
constexpr size_t ROTATING_BYTES = 14;
constexpr size_t VANISHING_BYTES = 4;

// Parses one stream once: the reader's position, the section name and the obstacle count carry
// over from section to section. The error string belongs to the caller and must outlive the
// parser.
class StreamParser {
 public:
  StreamParser(std::span<const uint8_t> stream, std::string& error) : reader_(stream), error_(error) {}

  std::optional<LevelLayout> Parse() {
    LevelLayout layout;
    // The || chain fixes the section order and stops at the first failure, leaving that failure's
    // message in place.
    if (!ReadGroups(layout) || !ReadGemRows(layout) || !ReadRetainGroups(layout) || !ReadMoving(layout) ||
        !ReadRotating(layout) || !ReadVanishing(layout))
      return std::nullopt;
    return layout;
  }

 private:
  // Returns false so that a check can end in || Fail(...). After a short read the byte reported is
  // where the unread field begins, because a failed read does not advance the reader.
  bool Fail(const std::string& what) {
    error_ = what + " (" + section_ + ", byte " + std::to_string(reader_.position()) + " of " +
             std::to_string(reader_.size()) + ")";
    return false;
  }
  // True while every read so far has succeeded. It is called after a batch of reads, since those
  // past the end merely yield 0.
  bool Ended() { return reader_.ok() || Fail("stream ends early"); }

  // A count whose records cannot fit in what is left is a truncated stream.
  bool ReadCount(uint16_t& count, size_t minRecordBytes) {
    count = reader_.ReadUInt16();
    if (!reader_.ok()) return Fail("stream ends early");
    // Runs before the caller's resize, so a damaged count cannot demand memory for records that
    // are not there: with 100 bytes left and 18-byte group headers, 5 groups pass and 6 are
    // refused.
    return reader_.CanRead(count, minRecordBytes) || Fail("stream ends early: " + std::to_string(count) + " records announced");
  }

  glm::vec2 ReadPosition() {
    float x = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
    float z = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
    return {x, z};
  }
  glm::vec3 ReadAngles() {
    float x = LevelUtils::ConvertShortToFloat1Dec(reader_.ReadInt16());
    float y = LevelUtils::ConvertShortToFloat1Dec(reader_.ReadInt16());
    float z = LevelUtils::ConvertShortToFloat1Dec(reader_.ReadInt16());
    return {x, y, z};
  }
  glm::vec3 ReadLengths() {
    float x = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
    float y = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
    float z = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
    return {x, y, z};
  }

  bool CheckObstacle(uint16_t index) {
    return index < obstacleCount_ ||
           Fail("obstacle index " + std::to_string(index) + " out of range (" + std::to_string(obstacleCount_) +
                " obstacles)");
  }
  // The value equal to the obstacle count means "no trigger".
  bool CheckTrigger(uint16_t index) {
    // With 10 obstacles, 0 to 9 name one, 10 passes as none and 11 fails.
    return index <= obstacleCount_ ||
           Fail("trigger index " + std::to_string(index) + " out of range (" + std::to_string(obstacleCount_) +
                " obstacles)");
  }

  bool ReadGroups(LevelLayout& layout) {
    section_ = "obstacle groups";
    uint16_t count = 0;
    if (!ReadCount(count, GROUP_HEADER_BYTES)) return false;
    layout.groups.resize(count);
    for (ObstacleGroupRecord& group : layout.groups) {
      group.rotation = ReadAngles();
      group.scale = ReadLengths();
      group.typeByte = reader_.ReadUInt8();
      group.weight = reader_.ReadUInt8();
      group.y = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
      uint16_t positions = 0;
      if (!Ended() || !ReadCount(positions, POSITION_BYTES)) return false;
      group.positions.resize(positions);
      for (glm::vec2& position : group.positions) position = ReadPosition();
      if (!Ended()) return false;
      // Added in file order, so an index counts obstacles across groups: after groups of 3 and 2,
      // index 4 is the last of the second.
      obstacleCount_ += positions;
    }
    return true;
  }

  bool ReadGemRows(LevelLayout& layout) {
    section_ = "gem rows";
    uint16_t count = 0;
    if (!ReadCount(count, GEM_ROW_HEADER_BYTES)) return false;
    layout.gemRows.resize(count);
    for (GemRowRecord& row : layout.gemRows) {
      row.y = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
      uint16_t gems = 0;
      if (!Ended() || !ReadCount(gems, POSITION_BYTES)) return false;
      row.positions.resize(gems);
      for (glm::vec2& position : row.positions) position = ReadPosition();
      if (!Ended()) return false;
    }
    return true;
  }

  bool ReadRetainGroups(LevelLayout& layout) {
    section_ = "orientation-keeping groups";
    uint16_t count = 0;
    // The smallest possible group is just its own 2-byte member count, so an empty group is
    // accepted.
    if (!ReadCount(count, INDEX_BYTES)) return false;
    layout.retainRotationGroups.resize(count);
    for (std::vector<uint16_t>& members : layout.retainRotationGroups) {
      uint16_t memberCount = 0;
      if (!ReadCount(memberCount, INDEX_BYTES)) return false;
      members.resize(memberCount);
      for (uint16_t& member : members) {
        member = reader_.ReadUInt16();
        // Ended comes first because a read past the end yields 0, which could pass as a valid
        // index.
        if (!Ended() || !CheckObstacle(member)) return false;
      }
    }
    return true;
  }

  bool ReadMoving(LevelLayout& layout) {
    section_ = "moving obstacles";
    uint16_t count = 0;
    if (!ReadCount(count, MOVING_BYTES)) return false;
    layout.moving.resize(count);
    for (MovingRecord& record : layout.moving) {
      record.obstacle = reader_.ReadUInt16();
      record.trigger = reader_.ReadUInt16();
      record.movement = ReadLengths();
      record.duration = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
      record.oscillation = reader_.ReadInt8();
      record.delay = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
      if (!Ended() || !CheckObstacle(record.obstacle) || !CheckTrigger(record.trigger)) return false;
    }
    return true;
  }

  bool ReadRotating(LevelLayout& layout) {
    section_ = "rotating obstacles";
    uint16_t count = 0;
    if (!ReadCount(count, ROTATING_BYTES)) return false;
    layout.rotating.resize(count);
    for (RotatingRecord& record : layout.rotating) {
      record.obstacle = reader_.ReadUInt16();
      record.trigger = reader_.ReadUInt16();
      record.rotationChange = ReadAngles();
      record.duration = LevelUtils::ConvertShortToFloat2Dec(reader_.ReadInt16());
      record.ease = reader_.ReadUInt8();
      record.loop = reader_.ReadInt8();
      if (!Ended() || !CheckObstacle(record.obstacle) || !CheckTrigger(record.trigger)) return false;
    }
    return true;
  }

  bool ReadVanishing(LevelLayout& layout) {
    section_ = "vanishing obstacles";
    uint16_t count = 0;
    if (!ReadCount(count, VANISHING_BYTES)) return false;
    layout.vanishing.resize(count);
    for (VanishingRecord& record : layout.vanishing) {
      record.obstacle = reader_.ReadUInt16();
      record.trigger = reader_.ReadUInt16();
      if (!Ended() || !CheckObstacle(record.obstacle) || !CheckTrigger(record.trigger)) return false;
    }
    return true;
  }

  ByteReader reader_;
  std::string& error_;
  // Set at the start of each section's Read method and used only in messages.
  std::string section_;
  // Complete only once ReadGroups has returned; later sections use it as the index limit and as
  // the no-trigger value.
  size_t obstacleCount_ = 0;
};

// Writes one layout into one buffer. A value that does not fit marks the composer as failed but
// still writes a field, so the writing methods need no return value and the check waits until the
// end of Compose.
class StreamComposer {
 public:
  explicit StreamComposer(std::string& error) : error_(error) {}

  std::optional<std::vector<uint8_t>> Compose(const LevelLayout& layout) {
    WriteGroups(layout);
    WriteGemRows(layout);
    Count(layout.retainRotationGroups.size(), "orientation-keeping groups");
    for (const auto& members : layout.retainRotationGroups) {
      Count(members.size(), "group members");
      for (uint16_t member : members) writer_.WriteUInt16(member);
    }
    Count(layout.moving.size(), "moving obstacles");
    for (const MovingRecord& record : layout.moving) {
      writer_.WriteUInt16(record.obstacle);
      writer_.WriteUInt16(record.trigger);
      Lengths(record.movement);
      Scaled(record.duration, 100, "duration");
      writer_.WriteInt8(record.oscillation);
      Scaled(record.delay, 100, "delay");
    }
    Count(layout.rotating.size(), "rotating obstacles");
    for (const RotatingRecord& record : layout.rotating) {
      writer_.WriteUInt16(record.obstacle);
      writer_.WriteUInt16(record.trigger);
      Angles(record.rotationChange);
      Scaled(record.duration, 100, "duration");
      writer_.WriteUInt8(record.ease);
      writer_.WriteInt8(record.loop);
    }
    Count(layout.vanishing.size(), "vanishing obstacles");
    for (const VanishingRecord& record : layout.vanishing) {
      writer_.WriteUInt16(record.obstacle);
      writer_.WriteUInt16(record.trigger);
    }
    // After a refusal the bytes hold a zero or a truncated count, so they are dropped.
    if (!ok_) return std::nullopt;
    return writer_.Take();
  }

 private:
  void WriteGroups(const LevelLayout& layout) {
    Count(layout.groups.size(), "obstacle groups");
    for (const ObstacleGroupRecord& group : layout.groups) {
      Angles(group.rotation);
      Lengths(group.scale);
      writer_.WriteUInt8(group.typeByte);
      writer_.WriteUInt8(group.weight);
      Scaled(group.y, 100, "y");
      Positions(group.positions, "obstacles of a group");
    }
  }
  void WriteGemRows(const LevelLayout& layout) {
    Count(layout.gemRows.size(), "gem rows");
    for (const GemRowRecord& row : layout.gemRows) {
      Scaled(row.y, 100, "y");
      Positions(row.positions, "gems of a row");
    }
  }
  void Positions(const std::vector<glm::vec2>& positions, const char* what) {
    Count(positions.size(), what);
    for (const glm::vec2& p : positions) {
      Scaled(p.x, 100, "x");
      Scaled(p.y, 100, "z");
    }
  }
  void Count(size_t count, const char* what) {
    // The largest count is 65535; 65536 would wrap to 0 in the cast below.
    if (count > std::numeric_limits<uint16_t>::max()) Refuse(std::string("too many ") + what);
    writer_.WriteUInt16(static_cast<uint16_t>(count));
  }
  void Lengths(const glm::vec3& v) {
    for (int i = 0; i < 3; ++i) Scaled(v[i], 100, "length");
  }
  void Angles(const glm::vec3& v) {
    for (int i = 0; i < 3; ++i) Scaled(v[i], 10, "angle");
  }
  void Scaled(float value, float factor, const char* what) {
    // Rounds to the nearest step instead of cutting off, so a product just under a whole number
    // still gives it: 114.99999 becomes 115.
    float raw = std::round(value * factor);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // With factor 100 the field spans -327.68 to 327.67, with factor 10 it spans -3276.8 to
    // 3276.7.
    if (!(raw >= std::numeric_limits<int16_t>::min() && raw <= std::numeric_limits<int16_t>::max())) {
      Refuse(std::string(what) + " " + std::to_string(value) + " does not fit");
      // An out-of-range float must not reach the int16_t cast, whose behaviour would be undefined.
      raw = 0;
    }
    writer_.WriteInt16(static_cast<int16_t>(raw));
  }
  void Refuse(const std::string& what) {
    // Keeps the first message; later refusals do not overwrite it.
    if (ok_) error_ = what;
    ok_ = false;
  }

  ByteWriter writer_;
  std::string& error_;
  bool ok_ = true;
};

}  // namespace

std::optional<LevelLayout> ReadLevelStream(std::span<const uint8_t> stream, std::string& error) {
  return StreamParser(stream, error).Parse();
}

std::optional<std::vector<uint8_t>> WriteLevelStream(const LevelLayout& layout, std::string& error) {
  return StreamComposer(error).Compose(layout);
}

}  // namespace gameplay
