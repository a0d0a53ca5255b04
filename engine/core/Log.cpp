/*
 * Turns each log call into one LogEntry and passes it to standard error, an optional file and the
 * registered sinks, in that order. The four level functions all go through Emit, which reads its
 * targets from one process-wide LogState. Sinks are held as plain pointers, so a sink must be
 * removed before it is destroyed. LogCapture keeps that rule by adding itself in its constructor
 * and removing itself in its destructor.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {
namespace {

struct LogState {
  std::vector<LogSink*> sinks;
  bool stderrEnabled = true;
  std::unique_ptr<std::ofstream> file;
};

LogState& State() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Message: return "message";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "log";
}

void Emit(LogLevel level, std::string_view text, std::string_view context) {
  LogEntry entry{level, std::string(text), std::string(context)};
  LogState& state = State();
  if (state.stderrEnabled || state.file) {
    std::string line = Log::FormatEntry(entry);
    if (state.stderrEnabled) std::cerr << line << '\n';
    // std::endl flushes after each line, so entries already written survive a crash.
    if (state.file) *state.file << line << std::endl;
  }
  // A sink may remove itself while written to; iterate over a copy.
  std::vector<LogSink*> sinks = state.sinks;
  // A sink added during this loop gets only later entries.
  for (LogSink* sink : sinks) sink->Write(entry);
}

}  // namespace

namespace Log {

void Message(std::string_view text, std::string_view context) { Emit(LogLevel::Message, text, context); }
void Warning(std::string_view text, std::string_view context) { Emit(LogLevel::Warning, text, context); }
void Error(std::string_view text, std::string_view context) { Emit(LogLevel::Error, text, context); }
void Exception(const std::exception& error, std::string_view context) {
  Emit(LogLevel::Exception, error.what(), context);
}

void AddSink(LogSink* sink) { State().sinks.push_back(sink); }

void RemoveSink(LogSink* sink) {
  auto& sinks = State().sinks;
  // Drops every occurrence, so one call undoes repeated adds; an unknown pointer changes nothing.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

bool OpenLogFile(const std::string& path) {
  LogState& state = State();
  // The old file is closed before the new one is tried. After a failure no file is open, so the
  // error below reaches only standard error and the sinks.
  state.file.reset();
  if (path.empty()) return true;
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*file) {
    Error("Cannot open the log file " + path);
    return false;
  }
  state.file = std::move(file);
  return true;
}

std::string FormatEntry(const LogEntry& entry) {
  // An Error entry with text "No mesh" and context "Gem" becomes "[error] No mesh (Gem)"; without
  // a context the brackets at the end are left out.
  std::string line = std::string("[") + LevelName(entry.level) + "] " + entry.text;
  if (!entry.context.empty()) line += " (" + entry.context + ")";
  return line;
}

}  // namespace Log

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(const LogEntry& entry) { entries_.push_back(entry); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> texts;
  for (const LogEntry& entry : entries_)
    if (entry.level == level) texts.push_back(entry.text);
  return texts;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  // Matches the whole text, not a part of it.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

}  // namespace engine
