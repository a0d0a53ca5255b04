/*
 * Turns an owner's values into one byte image and back. A WRITE object gathers bytes in writer_
 * until Save hands the whole image on; a READ object gets its image in Load, and the Read methods
 * then take values from reader_ one after another, so they must be called in the order of the
 * writes. Backend availability is asked again at each operation: while there is one, Exists, Load
 * and Delete use it instead of the local file, but Save goes to both.
 */
#include "kernel/save/GameSave.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AtomicFile.h"
#include "kernel/cloudsave/CloudSaveManagerBase.h"
#include "kernel/save/GameSaveManager.h"
#include "kernel/save/SaveFileName.h"

namespace Log = engine::Log;

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

void CreateFolder() {
  std::error_code error;
  // The error_code overload reports a failure without throwing, so the object is still built; a
  // folder that already exists is no error.
  std::filesystem::create_directories(GameSave::Folder(), error);
  if (error) Log::Error("Could not create the save folder: " + error.message(), GameSave::Folder().string());
}

bool LocalFileExists(const std::filesystem::path& path) {
  std::error_code error;
  // A status that can't be read counts as no file, and so does a folder of that name.
  return std::filesystem::is_regular_file(path, error);
}

// A file that can't be opened gives no value, while one of 0 bytes gives an empty vector;
// ReadLocalImage needs that difference to know when to turn to the backup.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

// A version that doesn't suit the type is logged but doesn't stop construction: a negative one is
// still written at the head of a WRITE image, and a READ object ignores its argument.
GameSave::GameSave(Type type, int32_t version) : type_(type) {
  if (type == Type::WRITE) {
    if (version < 0) Log::Error("You should provide a valid version number for a WRITE game save file");
    version_ = version;
    writer_.WriteInt32(version);
  } else if (version >= 0) {
    Log::Error("You should not provide a version number for a READ game save file");
  }
  CreateFolder();
}

std::filesystem::path GameSave::Folder() { return engine::Paths::DataDir() / SAVE_FOLDER; }

// Does no check of its own. An absolute name would replace the folder when joined, so the name has
// to pass IsValidName first.
std::filesystem::path GameSave::PathOf(std::string_view name) { return Folder() / std::string(name); }

std::filesystem::path GameSave::BackupPathOf(std::string_view name) {
  std::filesystem::path path = PathOf(name);
  // += appends to the file name itself, so "a" becomes "a1"; /= would look for "1" inside a folder
  // named "a".
  path += "1";
  return path;
}

bool GameSave::IsValidName(std::string_view name) { return IsValidSaveFileName(name); }

bool GameSave::IsCloudSaveAvailable() {
  CloudSaveManagerBase* backend = CloudSaveManagerBase::instance.Get();
  // Having no backend counts as unavailable, which is why callers that got true use the instance
  // without a null test.
  return backend && backend->IsCloudSaveAvailable();
}

bool GameSave::Exists(std::string_view name) {
  if (!IsValidName(name)) {
    Log::Error("Invalid save file name " + Quoted(name));
    return false;
  }
  if (IsCloudSaveAvailable()) return CloudSaveManagerBase::instance->Exists(name);
  return LocalFileExists(PathOf(name));
}

// Exists also does the name check here. The local backup stays, but Load doesn't fall back on it,
// since it stops at Exists once the file is gone.
void GameSave::Delete(std::string_view name) {
  if (!Exists(name)) return;
  if (IsCloudSaveAvailable()) {
    CloudSaveManagerBase::instance->Delete(name);
    return;
  }
  std::error_code error;
  std::filesystem::remove(PathOf(name), error);
  if (error) Log::Error("Could not delete save " + Quoted(name) + ": " + error.message());
}

// Every early return leaves the object as it was: on a fresh one CanRead stays false, the version
// stays 0 and each read gives its fallback.
void GameSave::Load(std::string_view name) {
  if (type_ == Type::WRITE) {
    Log::Warning("Load() called on WRITE game save.");
    return;
  }
  if (!Exists(name)) {
    Log::Warning("Attempted to load nonexistent save file " + Quoted(name) + ".");
    return;
  }
  std::optional<std::vector<uint8_t>> image =
      IsCloudSaveAvailable() ? CloudSaveManagerBase::instance->GetSaveData(name) : ReadLocalImage(name);
  if (!image) return;
  name_ = std::string(name);
  // Copied before the next line moves the buffer into the reader, so data() can still give the
  // whole image after values have been read.
  image_ = *image;
  reader_ = SaveDataReader(std::move(*image));
  loaded_ = true;
  // Takes the version off the front, so the owner's first read gets its first value. An image too
  // short to hold one counts as version 0.
  version_ = reader_.ReadInt32().value_or(0);
}

// A file of 0 bytes is what an interrupted write of older versions of the game could leave; its
// backup still holds the content before that write, and is written back as the file.
std::optional<std::vector<uint8_t>> GameSave::ReadLocalImage(std::string_view name) {
  std::optional<std::vector<uint8_t>> image = ReadWholeFile(PathOf(name));
  if (!image) {
    Log::Error("Could not read save " + Quoted(name));
    return std::nullopt;
  }
  if (!image->empty()) return image;

  std::error_code error;
  // Removed before the backup is looked at: if that fails too, the next Exists finds no file and
  // the owner starts from its defaults.
  std::filesystem::remove(PathOf(name), error);
  if (error) Log::Error("Could not close and delete corrupt save " + Quoted(name) + ": " + error.message());

  std::filesystem::path backup = BackupPathOf(name);
  if (!LocalFileExists(backup)) {
    Log::Error("File " + Quoted(name) + " is 0 bytes and no backup is available");
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> backupImage = ReadWholeFile(backup);
  if (!backupImage || backupImage->empty()) {
    Log::Error("Backup for file " + Quoted(name) + " is 0 bytes");
    return std::nullopt;
  }
  Log::Error("File " + Quoted(name) + " was 0 bytes but a backup was used successfully");
  // Put back at once: a quit before the owner saves again would otherwise find no file and
  // start from the first-start defaults, though the backup held the values.
  engine::FileResult restored = engine::WriteFileAtomically(PathOf(name), *backupImage);
  // A failed restore costs only the copy on disk; the caller still gets the backup's bytes.
  if (!restored.ok) Log::Error("Could not restore save " + Quoted(name) + " from its backup: " + restored.error);
  return backupImage;
}

// The member pointer picks which reader method runs. A value the reader can't supply is logged
// with the reader's own error text, while a read with nothing loaded returns the fallback without
// a log entry.
template <class T>
T GameSave::ReadValue(std::optional<T> (SaveDataReader::*read)(), T fallback) {
  if (!CanRead()) return fallback;
  std::optional<T> value = (reader_.*read)();
  if (value) return *value;
  Log::Error(reader_.error(), "save " + Quoted(name_));
  return fallback;
}

int32_t GameSave::ReadInt(int32_t fallback) { return ReadValue(&SaveDataReader::ReadInt32, fallback); }
int64_t GameSave::ReadLong(int64_t fallback) { return ReadValue(&SaveDataReader::ReadInt64, fallback); }
bool GameSave::ReadBool(bool fallback) { return ReadValue(&SaveDataReader::ReadBool, fallback); }
std::string GameSave::ReadString(std::string_view fallback) {
  // The conversion is needed because T is deduced from both arguments, and a string_view would not
  // match the reader's std::string.
  return ReadValue(&SaveDataReader::ReadString, std::string(fallback));
}

bool GameSave::CanWrite() {
  if (type_ == Type::WRITE) return true;
  Log::Warning("Game save not ready to write.");
  return false;
}

void GameSave::WriteInt(int32_t value) {
  if (CanWrite()) writer_.WriteInt32(value);
}
void GameSave::WriteLong(int64_t value) {
  if (CanWrite()) writer_.WriteInt64(value);
}
void GameSave::WriteBool(bool value) {
  if (CanWrite()) writer_.WriteBool(value);
}
void GameSave::WriteString(std::string_view value) {
  if (CanWrite()) writer_.WriteString(value);
}

const std::vector<uint8_t>& GameSave::data() const { return type_ == Type::WRITE ? writer_.bytes() : image_; }

void GameSave::Save(std::string_view name) {
  if (type_ == Type::READ) {
    Log::Warning("Save() called on READ game save.");
    return;
  }
  if (!IsValidName(name)) {
    Log::Error("Invalid save file name " + Quoted(name));
    return;
  }
  const std::vector<uint8_t>& image = writer_.bytes();
  // Comes before the queue test, so a missing queue doesn't keep the image from the backend.
  if (IsCloudSaveAvailable()) CloudSaveManagerBase::instance->Save(name, image);
  Internal::GameSaveManager* queue = Internal::GameSaveManager::instance.Get();
  if (!queue) {
    Log::Error("No save queue exists: " + Quoted(name) + " was not written");
    return;
  }
  // The queue takes its vector by value, so it gets a copy and this object may be destroyed before
  // the disk write happens.
  queue->Save(name, image);
}
