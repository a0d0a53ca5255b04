/*
 * Writes bytes to a temporary file beside the target, syncs and closes it, then renames it into
 * place and syncs the folder. The rename comes only after every earlier step has succeeded, so a
 * failure up to that point leaves the target untouched. Copying reads the whole source into memory
 * and then takes the same path. Failures come back in a FileResult rather than as exceptions from
 * the system calls.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Owns a POSIX descriptor so every early return closes it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing reports late write errors (for example a full disk on network file systems).
  bool Close() {
    // The member is cleared first so the destructor cannot close the same number again, when it
    // might already belong to another file.
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    // A write may accept only part of the bytes: if 4 of 10 go through, the next round starts at
    // offset 4 with 6 left.
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same range is tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

FileResult WriteAndSync(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.valid()) return FileResult::Failure(ErrnoText("Cannot open", path));
  if (!WriteAll(file.get(), bytes)) return FileResult::Failure(ErrnoText("Cannot write", path));
  // Without this the rename could reach the disk before the bytes, and a crash could leave an
  // empty or partial target.
  if (::fsync(file.get()) != 0) return FileResult::Failure(ErrnoText("Cannot flush", path));
  if (!file.Close()) return FileResult::Failure(ErrnoText("Cannot close", path));
  return {};
}

// Makes the rename itself durable; a folder that cannot be synced is not worth failing the write.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Appended to the full path, which keeps the temporary file in the target's folder, since rename
  // cannot cross file systems.
  temporary += ".tmp." + std::to_string(::getpid());
  return temporary;
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::filesystem::path temporary = TemporaryPathFor(path);
  FileResult result = WriteAndSync(temporary, bytes);
  if (!result.ok) {
    ::unlink(temporary.c_str());
    return result;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // The message is built before unlink, which may overwrite errno.
    result = FileResult::Failure(ErrnoText("Cannot replace", path));
    ::unlink(temporary.c_str());
    return result;
  }
  SyncFolder(path.parent_path());
  return {};
}

FileResult CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return FileResult::Failure("Cannot open " + from.string());
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return FileResult::Failure("Cannot read " + from.string());
  return WriteFileAtomically(to, bytes);
}

}  // namespace engine
