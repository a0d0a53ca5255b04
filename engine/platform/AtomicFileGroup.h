#pragma once
// Several whole files replaced as one unit: after a crash at any moment, either every file holds
// its new content or every file holds its old one, once RecoverFileGroup has run. The new images
// are first written beside their files; a journal naming them, written atomically, is the commit
// point; then each file is backed up when asked and replaced, and the journal is removed. All the
// files and their backups live in the journal's folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"

namespace engine {

struct GroupedFile {
  std::string name;  // a plain file name in the journal's folder
  // When set and the file holds something, its content is copied to this name before it is replaced.
  std::optional<std::string> backupName;
  std::vector<uint8_t> bytes;
};

// Where a member's new image waits between the writing and the commit of its group.
std::filesystem::path StagedPathFor(const std::filesystem::path& path);

// A failed backup does not stop the write; its reason is added to `backupErrors`. A group left
// unfinished by an earlier failure is finished first.
FileResult WriteFilesTogether(const std::filesystem::path& journal, const std::vector<GroupedFile>& files,
                              std::string& backupErrors);

// Finishes a group whose journal was committed and whose files were not all replaced yet. Nothing
// to do (and success) without a journal; a journal that cannot be read is removed with an error,
// since no file is replaced before its journal is complete.
FileResult RecoverFileGroup(const std::filesystem::path& journal, std::string& backupErrors);

}  // namespace engine
