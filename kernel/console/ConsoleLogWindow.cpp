/*
 * Collects log entries as a log sink and shows them above an input line. Submitted text is echoed
 * through the log and passed to the debug console, whose output comes back through the same sink
 * into the entry list. Drawing handles the entries before the input, so a command run from the
 * input line adds entries only after the list has been walked.
 */
#include "kernel/console/ConsoleLogWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "kernel/console/ConsoleCommandLine.h"
#include "kernel/console/DebugConsole.h"

namespace {

ImVec4 LevelColour(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Message: return {0.9f, 0.9f, 0.9f, 1.0f};
    case engine::LogLevel::Warning: return {1.0f, 0.85f, 0.3f, 1.0f};
    case engine::LogLevel::Error:
    case engine::LogLevel::Exception: return {1.0f, 0.4f, 0.4f, 1.0f};
  }
  return {1, 1, 1, 1};
}

// A handle instead of a raw pointer lets Current() give null after the window is destroyed,
// without OnDestroy having to reset it.
engine::Handle<ConsoleLogWindow>& CurrentWindow() {
  static engine::Handle<ConsoleLogWindow> current;
  return current;
}

}  // namespace

ConsoleLogWindow* ConsoleLogWindow::Current() { return CurrentWindow().Get(); }

void ConsoleLogWindow::OnCreate() {
  // A window created later takes over as the current one.
  CurrentWindow() = engine::Handle<ConsoleLogWindow>(this);
  engine::Log::AddSink(this);
}
void ConsoleLogWindow::OnDestroy() { engine::Log::RemoveSink(this); }

void ConsoleLogWindow::Write(const engine::LogEntry& entry) {
  entries_.push_back(entry);
  while (entries_.size() > MAX_ENTRIES) entries_.pop_front();
  // Only a flag is set, because an entry can arrive outside a frame; DrawEntries does the
  // scrolling.
  scrollToBottom_ = true;
}

void ConsoleLogWindow::Submit(std::string_view line) {
  std::string_view trimmed = TrimConsoleText(line);
  if (trimmed.empty()) return;
  history_.emplace_back(trimmed);
  engine::Log::Message("> " + std::string(trimmed));
  DebugConsole::Execute(trimmed);
}

void ConsoleLogWindow::Draw() {
  if (!open_) return;
  const ImGuiViewport* screen = ImGui::GetMainViewport();
  // FirstUseEver sets the starting place and size only, so the user's later moves and resizes are
  // kept. A work area of 1280 by 720 gives a window of 1264 by 432.
  ImGui::SetNextWindowPos(ImVec2(screen->WorkPos.x + 8, screen->WorkPos.y + 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(screen->WorkSize.x - 16, screen->WorkSize.y * 0.6f), ImGuiCond_FirstUseEver);
  bool keepOpen = true;
  if (ImGui::Begin("Console", &keepOpen)) {
    DrawEntries();
    DrawInputLine();
  }
  // End must match Begin even when Begin returns false for a collapsed window.
  ImGui::End();
  if (!keepOpen) Close();
}

void ConsoleLogWindow::DrawEntries() {
  // A negative child height leaves that much room at the bottom, here for the separator and input
  // line.
  float inputHeight = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
  ImGui::BeginChild("Entries", ImVec2(0, -inputHeight), false, ImGuiWindowFlags_HorizontalScrollbar);
  for (const engine::LogEntry& entry : entries_) {
    ImGui::PushStyleColor(ImGuiCol_Text, LevelColour(entry.level));
    // Unformatted output keeps percent signs in log text from being read as format codes.
    ImGui::TextUnformatted(entry.text.c_str());
    if (!entry.context.empty()) {
      ImGui::SameLine();
      ImGui::TextDisabled("(%s)", entry.context.c_str());
    }
    ImGui::PopStyleColor();
  }
  // Must run inside the child window, after the last entry, so that the end of the list is what
  // scrolls into view.
  if (scrollToBottom_) ImGui::SetScrollHereY(1.0f);
  scrollToBottom_ = false;
  ImGui::EndChild();
}

void ConsoleLogWindow::DrawInputLine() {
  ImGui::Separator();
  ImGui::SetNextItemWidth(-1);
  if (ImGui::InputText("##line", &input_, ImGuiInputTextFlags_EnterReturnsTrue)) {
    // The text is moved to a local before running, so the command works on a string that the input
    // widget no longer uses.
    std::string line = std::move(input_);
    input_.clear();
    Submit(line);
    ImGui::SetKeyboardFocusHere(-1);  // keep typing after Enter
  }
  if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere(-1);
}

