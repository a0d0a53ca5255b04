/*
 * Joins relative paths to the engine's data or asset folder and does the file work there. Writing
 * creates no folders, so a nested path needs PersistentDataExists first, which makes them while it
 * looks; the copy depends on that order. The filesystem calls take an error code, so their
 * failures are logged or answered with false and not thrown.
 */
#include "kernel/utils/QFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AtomicFile.h"

namespace Utils {

std::string QFile::GetPersistentDataPath(const std::string& persistentPath) {
  return engine::Paths::DataDir().string() + "/" + persistentPath;
}

std::string QFile::GetStreamingDataPath(const std::string& path) {
  return engine::Paths::AssetDir().string() + "/" + path;
}

bool QFile::PersistentDataExists(const std::string& persistentPath) {
  std::string folder = engine::Paths::DataDir().string();
  size_t start = 0;
  // For "a/b/c.bin" the loop creates "a" and then "a/b", and start ends at "c.bin". A path without
  // a slash creates nothing.
  for (size_t slash = persistentPath.find('/'); slash != std::string::npos; slash = persistentPath.find('/', start)) {
    folder += "/" + persistentPath.substr(start, slash - start);
    std::error_code error;
    std::filesystem::create_directory(folder, error);  // no-op when it exists
    if (error) engine::Log::Error("Cannot create the folder " + folder + ": " + error.message());
    start = slash + 1;
  }
  std::error_code error;
  // If the test itself fails, the answer is false as well.
  return std::filesystem::exists(folder + "/" + persistentPath.substr(start), error);
}

bool QFile::WritePersistentData(const std::string& persistentPath, const std::optional<Bytes>& data) {
  // Absent data counts as success, so true does not prove that a file was written.
  if (!data) return true;
  engine::FileResult written = engine::WriteFileAtomically(GetPersistentDataPath(persistentPath), *data);
  if (!written.ok) engine::Log::Error(written.error);
  return written.ok;
}

void QFile::DeletePersistentData(const std::string& persistentPath) {
  std::error_code error;
  // Removing a file that is not there sets no error, so deleting twice is quiet.
  std::filesystem::remove(GetPersistentDataPath(persistentPath), error);
  if (error) engine::Log::Error("Cannot delete " + GetPersistentDataPath(persistentPath) + ": " + error.message());
}

std::optional<QFile::Bytes> QFile::ReadStreamingAsset(const std::string& path) {
  std::ifstream file(GetStreamingDataPath(path), std::ios::binary);
  if (!file) return std::nullopt;
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  // An empty file gives an empty vector, not an absent one, so copying it still writes a file.
  return bytes;
}

bool QFile::StreamingAssetExists(const std::string& path) {
  std::error_code error;
  // A folder does not count here, whereas the persistent test accepts one.
  return std::filesystem::is_regular_file(GetStreamingDataPath(path), error);
}

void QFile::CopyFromStreamingToPersistent(const std::string& streamingPath, const std::string& persistentPath) {
  // A source that cannot be read hands on absent data, so nothing is written and nothing logged.
  if (!PersistentDataExists(persistentPath)) WritePersistentData(persistentPath, ReadStreamingAsset(streamingPath));
}

}  // namespace Utils
