/*
 * Connects the designer, the stream format and the LZMA coder to files on disk. Writing goes from
 * design to stream to compressed bytes, and reading undoes the last two steps. Each step returns
 * nothing on failure and leaves its reason in the shared `error` string, which the caller reports.
 */
#include "tools/levelgen/core/LevelFileWriter.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LzmaAlone.h"
#include "tools/levelgen/core/LevelDesigner.h"
#include "tools/levelgen/core/LzmaAloneEncoder.h"

namespace levelgen {

std::optional<std::vector<uint8_t>> PackLevel(const gameplay::LevelLayout& layout, std::string& error) {
  auto stream = gameplay::WriteLevelStream(layout, error);
  if (!stream) return std::nullopt;
  return EncodeLzmaAlone(*stream, error);
}

bool WriteAllLevels(const std::filesystem::path& assetDir) {
  bool allWritten = true;
  size_t largest = 0;
  for (const LevelId& id : AllLevels()) {
    // Dereferenced without a test, so each id from AllLevels must have an address.
    std::string name = *gameplay::LevelFileNames::GetSerializedLevelAddress(id.kind, id.number);
    std::string error;
    auto layout = DesignLevel(id, error);
    // Packing is skipped when the design failed, which keeps the designer's reason in `error`.
    auto packed = layout ? PackLevel(*layout, error) : std::nullopt;
    std::filesystem::path path = assetDir / name;
    // A failure here is not reported by itself; the file then cannot be opened, and that is caught
    // below.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (packed && file) file.write(reinterpret_cast<const char*>(packed->data()), static_cast<std::streamsize>(packed->size()));
    if (!packed || !file) {
      std::cerr << "levelgen: " << name << ": " << (error.empty() ? "cannot write the file" : error) << "\n";
      allWritten = false;
      // One failed level does not stop the rest, but it makes the return value false.
      continue;
    }
    largest = std::max(largest, layout->ObstacleCount());
  }
  std::cout << "levelgen: " << COMMON_LEVEL_COUNT << " common, " << BONUS_LEVEL_COUNT << " bonus, " << CHALLENGE_COUNT
            << " challenge levels in " << assetDir.string() << " (largest " << largest << " obstacles)\n";
  return allWritten;
}

std::optional<gameplay::LevelLayout> ReadLevelFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto decoded = gameplay::DecodeLzmaAlone(bytes, error);
  auto layout = decoded ? gameplay::ReadLevelStream(*decoded, error) : std::nullopt;
  if (!layout) error = path.string() + ": " + error;
  return layout;
}

}  // namespace levelgen
