/*
 * Replaces a set of files in stages: each new image is written under a staged name, a journal
 * listing the set is written atomically, and Apply then backs up and renames one file after
 * another. Until the journal exists nothing has been replaced; from then on the group is carried
 * forward, not undone. RecoverFileGroup reruns Apply from the journal, where a staged image that
 * is gone marks a file already done. WriteFilesTogether runs that recovery first, so one journal
 * path serves one group at a time.
 */
#include "engine/platform/AtomicFileGroup.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

constexpr const char* JOURNAL_HEADER = "file group 1";
constexpr const char* JOURNAL_END = "end";

struct JournalEntry {
  std::string name;
  std::string backupName;  // empty: no backup
};

bool IsPlainName(const std::string& name) {
  // A slash would lead out of the folder, and tab and newline separate the journal's fields and
  // lines. The length 4 is given so that the NUL inside the literal counts as a character too.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\t\n\0", 4)) == std::string::npos;
}

std::string JournalText(const std::vector<GroupedFile>& files) {
  std::string text = std::string(JOURNAL_HEADER) + "\n";
  // The tab is written even without a backup: a.sav backed up to a.bak gives both names around a
  // tab, b.sav alone gives its name and a tab. A file named "end" therefore cannot pass for the
  // closing line.
  for (const GroupedFile& file : files) text += file.name + "\t" + file.backupName.value_or("") + "\n";
  return text + JOURNAL_END + "\n";
}

// Nothing when the text is not a whole journal.
std::optional<std::vector<JournalEntry>> ParseJournal(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != JOURNAL_HEADER) return std::nullopt;
  std::vector<JournalEntry> entries;
  while (std::getline(lines, line)) {
    // Text after the end line makes the journal invalid as well.
    if (line == JOURNAL_END) return lines.peek() == EOF ? std::optional(entries) : std::nullopt;
    size_t tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    JournalEntry entry{line.substr(0, tab), line.substr(tab + 1)};
    if (!IsPlainName(entry.name) || (!entry.backupName.empty() && !IsPlainName(entry.backupName)))
      return std::nullopt;
    entries.push_back(std::move(entry));
  }
  // The text ran out before the end line, so the journal was cut short.
  return std::nullopt;
}

// Makes the renames durable before the journal that guards them goes.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool HoldsSomething(const std::filesystem::path& path) {
  std::error_code error;
  auto size = std::filesystem::file_size(path, error);
  return !error && size > 0;
}

// Replaces every file whose staged image is still there; the others were replaced already.
FileResult Apply(const std::filesystem::path& journal, const std::vector<JournalEntry>& entries,
                 std::string& backupErrors) {
  std::filesystem::path folder = journal.parent_path();
  for (const JournalEntry& entry : entries) {
    std::filesystem::path path = folder / entry.name;
    std::filesystem::path staged = StagedPathFor(path);
    std::error_code error;
    if (!std::filesystem::exists(staged, error)) continue;
    // An empty or missing file is not copied, which keeps an earlier backup from being overwritten
    // with nothing. After a crash between copy and rename the file still has its old content, so a
    // rerun makes the same backup.
    if (!entry.backupName.empty() && HoldsSomething(path)) {
      FileResult copied = CopyFileAtomically(path, folder / entry.backupName);
      if (!copied.ok) backupErrors += (backupErrors.empty() ? "" : "; ") + copied.error;
    }
    std::filesystem::rename(staged, path, error);
    if (error) return FileResult::Failure("Cannot replace " + path.string() + ": " + error.message());
  }
  SyncFolder(folder);
  std::error_code error;
  std::filesystem::remove(journal, error);
  if (error) return FileResult::Failure("Cannot remove " + journal.string() + ": " + error.message());
  SyncFolder(folder);
  return {};
}

}  // namespace

std::filesystem::path StagedPathFor(const std::filesystem::path& path) {
  std::filesystem::path staged = path;
  staged += ".group";
  return staged;
}

FileResult WriteFilesTogether(const std::filesystem::path& journal, const std::vector<GroupedFile>& files,
                              std::string& backupErrors) {
  for (const GroupedFile& file : files)
    if (!IsPlainName(file.name) || (file.backupName && !IsPlainName(*file.backupName)))
      return FileResult::Failure("Cannot group the file \"" + file.name + "\": not a plain file name");
  // Staging now would overwrite images that an unfinished journal may still name, so that group
  // goes first. A damaged journal also ends this call with its error.
  FileResult earlier = RecoverFileGroup(journal, backupErrors);
  if (!earlier.ok) return earlier;

  std::filesystem::path folder = journal.parent_path();
  for (const GroupedFile& file : files) {
    // A failure here leaves the old files in use; images already staged stay behind and are
    // overwritten when the same names are staged again.
    FileResult staged = WriteFileAtomically(StagedPathFor(folder / file.name), file.bytes);
    if (!staged.ok) return staged;
  }
  std::string text = JournalText(files);
  FileResult committed =
      WriteFileAtomically(journal, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  if (!committed.ok) return committed;
  std::vector<JournalEntry> entries;
  for (const GroupedFile& file : files) entries.push_back({file.name, file.backupName.value_or("")});
  // An error from here on does not undo the group: its journal is still there, and the next
  // recovery goes on with the files that have a staged image left.
  return Apply(journal, entries, backupErrors);
}

FileResult RecoverFileGroup(const std::filesystem::path& journal, std::string& backupErrors) {
  std::error_code error;
  if (!std::filesystem::exists(journal, error)) return {};
  std::ifstream in(journal, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<std::vector<JournalEntry>> entries = in.bad() ? std::nullopt : ParseJournal(text);
  if (!entries) {
    std::filesystem::remove(journal, error);
    return FileResult::Failure("The file group journal " + journal.string() + " is damaged and was removed");
  }
  return Apply(journal, *entries, backupErrors);
}

}  // namespace engine
