#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary file is renamed over the
// target. A crash at any moment leaves either the old content or the new one.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

struct FileResult {
  bool ok = true;
  std::string error;  // why it failed; empty on success

  static FileResult Failure(std::string error) { return {false, std::move(error)}; }
};

// The temporary file a write goes through before it replaces `path`: "<file>.tmp.<process id>",
// so two processes writing one shared file never write into each other's temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Copies `from` over `to` with the same guarantee; `from` must exist.
FileResult CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace engine
