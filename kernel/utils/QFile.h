#pragma once
// Paths in the player's persistent data folder and among the files packed with the game, and
// reading, writing, testing and copying them. Paths are relative, with "/" between folders.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Utils {

class QFile {
 public:
  using Bytes = std::vector<uint8_t>;

  static std::string GetPersistentDataPath(const std::string& persistentPath);
  static std::string GetStreamingDataPath(const std::string& path);
  // Creates every missing folder of the path on the way, even when the file is not there.
  static bool PersistentDataExists(const std::string& persistentPath);
  // Replaces the whole file atomically (a kill leaves the old content or the new one); absent
  // data writes nothing. Creates no folders. A failure is logged and answers false.
  static bool WritePersistentData(const std::string& persistentPath, const std::optional<Bytes>& data);
  static void DeletePersistentData(const std::string& persistentPath);
  // Absent when the packed file cannot be read.
  static std::optional<Bytes> ReadStreamingAsset(const std::string& path);
  static bool StreamingAssetExists(const std::string& path);
  // Never replaces a file that is already there.
  static void CopyFromStreamingToPersistent(const std::string& streamingPath, const std::string& persistentPath);
};

}  // namespace Utils
