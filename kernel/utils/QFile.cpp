#include "kernel/utils/QFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Paths.h"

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
  for (size_t slash = persistentPath.find('/'); slash != std::string::npos; slash = persistentPath.find('/', start)) {
    folder += "/" + persistentPath.substr(start, slash - start);
    std::filesystem::create_directory(folder);  // no-op when it exists
    start = slash + 1;
  }
  return std::filesystem::exists(folder + "/" + persistentPath.substr(start));
}

void QFile::WritePersistentData(const std::string& persistentPath, const std::optional<Bytes>& data) {
  if (!data) return;
  std::string path = GetPersistentDataPath(persistentPath);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
  if (!file) throw std::runtime_error("Cannot write " + path);
}

void QFile::DeletePersistentData(const std::string& persistentPath) {
  std::filesystem::remove(GetPersistentDataPath(persistentPath));
}

std::optional<QFile::Bytes> QFile::ReadStreamingAsset(const std::string& path) {
  std::ifstream file(GetStreamingDataPath(path), std::ios::binary);
  if (!file) return std::nullopt;
  Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

bool QFile::StreamingAssetExists(const std::string& path) { return ReadStreamingAsset(path).has_value(); }

void QFile::CopyFromStreamingToPersistent(const std::string& streamingPath, const std::string& persistentPath) {
  if (!PersistentDataExists(persistentPath)) WritePersistentData(persistentPath, ReadStreamingAsset(streamingPath));
}

}  // namespace Utils
