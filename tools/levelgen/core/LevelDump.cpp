/*
 * Prints a layout as text, section by section, in the order the layout holds its lists. Obstacles
 * are numbered in one run across the groups, and the later sections name them by that same number,
 * so an animation can be traced back to its piece. The header line also measures the depth and
 * runs the corridor check afresh on the layout given.
 */
#include "tools/levelgen/core/LevelDump.h"

#include <sstream>

#include "gameplay/level/LevelUtils.h"
#include "tools/levelgen/core/CorridorCheck.h"

namespace levelgen {
namespace {

using gameplay::LevelUtils;

std::ostream& operator<<(std::ostream& out, const glm::vec3& v) { return out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

// A trigger equal to the obstacle count, one past the last valid index, means there is none;
// LevelSketch::Finish writes it that way. With 12 obstacles, 12 prints as "none" and 5 as "#5".
std::string Trigger(uint16_t trigger, size_t obstacleCount) {
  return trigger == obstacleCount ? "none" : "#" + std::to_string(trigger);
}

}  // namespace

std::string DumpLevel(const gameplay::LevelLayout& layout) {
  std::ostringstream out;
  size_t count = layout.ObstacleCount();
  out << "obstacles " << count << ", depth " << LevelDepth(layout) << ", corridor "
      << (CheckCorridor(layout).open ? "open" : "BLOCKED") << "\n";
  out << "groups " << layout.groups.size() << "\n";
  // Not reset between groups: after a first group of three, the second group starts at #3.
  size_t index = 0;
  for (size_t g = 0; g < layout.groups.size(); ++g) {
    const auto& group = layout.groups[g];
    bool second = LevelUtils::ConvertByteToColor(group.typeByte) == gameplay::ObstacleColor::SECOND;
    // The small integer fields are cast to int because a stream would print a byte-sized one as a
    // character.
    out << "  Group" << g << ": type " << static_cast<int>(LevelUtils::ConvertByteToType(group.typeByte)) << " "
        << (second ? "SECOND" : "FIRST") << ", rotation " << group.rotation << ", scale " << group.scale << ", weight "
        << static_cast<int>(group.weight) << ", y " << group.y << "\n";
    // Positions are flat pairs of x and z, so the vector's y component is the place along the
    // track, not a height.
    for (glm::vec2 p : group.positions) out << "    #" << index++ << " x " << p.x << " z " << p.y << "\n";
  }
  out << "gem rows " << layout.gemRows.size() << "\n";
  for (const auto& row : layout.gemRows) {
    out << "  y " << row.y << ":";
    for (glm::vec2 p : row.positions) out << " (" << p.x << ", " << p.y << ")";
    out << "\n";
  }
  out << "orientation-keeping groups " << layout.retainRotationGroups.size() << "\n";
  for (const auto& members : layout.retainRotationGroups) {
    out << "  members";
    for (uint16_t m : members) out << " #" << m;
    out << "\n";
  }
  out << "moving " << layout.moving.size() << "\n";
  for (const auto& r : layout.moving)
    out << "  #" << r.obstacle << " trigger " << Trigger(r.trigger, count) << " by " << r.movement << " in "
        << r.duration << " s, oscillation " << static_cast<int>(r.oscillation) << ", delay " << r.delay << " s\n";
  out << "rotating " << layout.rotating.size() << "\n";
  for (const auto& r : layout.rotating)
    out << "  #" << r.obstacle << " trigger " << Trigger(r.trigger, count) << " by " << r.rotationChange << " in "
        << r.duration << " s, ease " << static_cast<int>(r.ease) << ", loop " << static_cast<int>(r.loop) << "\n";
  out << "vanishing " << layout.vanishing.size() << "\n";
  for (const auto& r : layout.vanishing) out << "  #" << r.obstacle << " trigger " << Trigger(r.trigger, count) << "\n";
  return out.str();
}

}  // namespace levelgen
