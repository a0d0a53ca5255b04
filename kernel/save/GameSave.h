#pragma once
// A versioned save file, opened either to read or to write one whole file: an int32 version,
// then the values in the order the owner writes them, nothing else. Reads are synchronous and
// whole-file; a save hands the image to the write queue (and to the cloud backend while one is
// available), so the file on disk changes a little later. Failures are logged and give the
// caller's fallback; nothing is thrown.
//
// Owner pattern: Load — if !Exists(SAVE_FILE_NAME), InitFirstTime (defaults, then Save); else a
// READ object, Load, the values in order with fallbacks, choosing by GetVersion(). Save — a WRITE
// object with SAVE_FILE_VERSION, every value in order, then Save(SAVE_FILE_NAME).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/save/SaveDataReader.h"
#include "kernel/save/SaveDataWriter.h"

class GameSave {
 public:
  enum class Type { READ = 0, WRITE = 1 };

  static constexpr const char* SAVE_FOLDER = "Saves";

  // WRITE: `version` is written first. READ: pass -1.
  GameSave(Type type, int32_t version);

  void Load(std::string_view name);

  int32_t ReadInt(int32_t fallback);
  int64_t ReadLong(int64_t fallback);
  bool ReadBool(bool fallback);
  std::string ReadString(std::string_view fallback);

  void WriteInt(int32_t value);
  void WriteLong(int64_t value);
  void WriteBool(bool value);
  void WriteString(std::string_view value);

  void Save(std::string_view name);

  int32_t GetVersion() const { return version_; }
  bool CanRead() const { return type_ == Type::READ && loaded_; }
  // Bytes not read yet (0 when nothing is loaded): lets a reader bound a count taken from the file.
  size_t RemainingBytes() const { return CanRead() ? reader_.remaining() : 0; }
  Type type() const { return type_; }
  // The whole image: what was written so far, or what was loaded.
  const std::vector<uint8_t>& data() const;

  static bool Exists(std::string_view name);
  static void Delete(std::string_view name);
  static bool IsCloudSaveAvailable();

  // Where the local files live: the persistent data folder + "/Saves".
  static std::filesystem::path Folder();
  static std::filesystem::path PathOf(std::string_view name);
  // The backup of a file is its path with "1" appended.
  static std::filesystem::path BackupPathOf(std::string_view name);
  // A save name is a plain file name; anything that could leave the folder is refused.
  static bool IsValidName(std::string_view name);

 private:
  template <class T>
  T ReadValue(std::optional<T> (SaveDataReader::*read)(), T fallback);
  bool CanWrite();
  static std::optional<std::vector<uint8_t>> ReadLocalImage(std::string_view name);

  Type type_;
  int32_t version_ = 0;
  bool loaded_ = false;
  std::string name_;  // the file loaded, for error texts
  std::vector<uint8_t> image_;
  SaveDataReader reader_;
  SaveDataWriter writer_;
};
