#pragma once
// The engine's log: errors, warnings, messages and exceptions, each with the text form of the
// object it concerns. Sinks receive every entry; stderr is one, the data folder's log file another,
// and tests attach a LogCapture to assert on exact texts.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;
  std::string context;  // text form of the object the entry concerns; may be empty
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

namespace Log {
void Message(std::string_view text, std::string_view context = {});
void Warning(std::string_view text, std::string_view context = {});
void Error(std::string_view text, std::string_view context = {});
void Exception(const std::exception& error, std::string_view context = {});

void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);
// Standard error is written by default; tests that expect errors may silence it.
void SetStderrEnabled(bool enabled);
// Appends every entry to this file from now on; an empty path stops it.
bool OpenLogFile(const std::string& path);
std::string FormatEntry(const LogEntry& entry);
}  // namespace Log

// Collects entries while it lives.
class LogCapture final : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogEntry& entry) override;
  const std::vector<LogEntry>& entries() const { return entries_; }
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace engine
