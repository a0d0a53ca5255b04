#pragma once
// The console's log window: keeps the latest log entries, takes typed lines and runs them through
// the console, and draws itself with Dear ImGui when a window overlay exists (desktop runs). It is
// closed when created; the overlay's toggle key or the settings menu's gate opens it.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

class ConsoleLogWindow final : public engine::Component, private engine::LogSink {
  COMPONENT_TYPE(ConsoleLogWindow)
 public:
  // Older entries are dropped beyond this, so a long session's log does not grow without end.
  static constexpr size_t MAX_ENTRIES = 1000;

  // The latest log window made that still exists.
  static ConsoleLogWindow* Current();

  bool isOpen() const { return open_; }
  void Open() { open_ = true; }
  void Close() { open_ = false; }

  // Runs a typed line through the console; it is echoed to the log and kept in the history.
  void Submit(std::string_view line);
  const std::deque<engine::LogEntry>& entries() const { return entries_; }
  const std::vector<std::string>& history() const { return history_; }

  // Adds the window to the current Dear ImGui frame.
  void Draw();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Write(const engine::LogEntry& entry) override;
  void DrawEntries();
  void DrawInputLine();

  bool open_ = false;
  std::deque<engine::LogEntry> entries_;
  std::vector<std::string> history_;
  std::string input_;
  bool scrollToBottom_ = false;
};

