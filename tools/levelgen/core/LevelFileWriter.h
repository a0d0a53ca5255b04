#pragma once
// Turns designs into the game's packed level files.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/LevelLayout.h"

namespace levelgen {

// The packed file's bytes of a layout: the stream, compressed.
std::optional<std::vector<uint8_t>> PackLevel(const gameplay::LevelLayout& layout, std::string& error);

// Designs and writes every level under `assetDir`; logs each failure and returns whether all were written.
bool WriteAllLevels(const std::filesystem::path& assetDir);

// Reads a packed level file back into its layout.
std::optional<gameplay::LevelLayout> ReadLevelFile(const std::filesystem::path& file, std::string& error);

}  // namespace levelgen
