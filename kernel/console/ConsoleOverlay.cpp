/*
 * Ties Dear ImGui to the SDL window and the engine's Render phase. Events go first to the toggle
 * key check and then, while the log window is open, to ImGui, which decides whether the game may
 * still have them. A frame is built only when a log window exists and is open.
 */
#include "kernel/console/ConsoleOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "kernel/console/ConsoleLogWindow.h"

ConsoleOverlay::ConsoleOverlay(engine::Engine& engine, SDL_Window* window) : engine_(engine) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no layout file in the working folder
  ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
  ImGui_ImplOpenGL3_Init("#version 300 es");
  // Added last, so the context and both backends are ready before the hook can run. It captures
  // `this`, so the destructor has to remove it.
  hookId_ = engine_.AddHook(engine::FramePhase::Render, [this] { Render(); });
}

ConsoleOverlay::~ConsoleOverlay() {
  // The hook goes first so it cannot draw with a closed backend; the backends follow in reverse
  // order, before the context they use.
  engine_.RemoveHook(hookId_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool ConsoleOverlay::HandleEvent(const SDL_Event& event) {
  ConsoleLogWindow* window = ConsoleLogWindow::Current();
  if (!window) return false;
  // Ignoring repeats keeps a held key from opening and closing the window over and over.
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == static_cast<SDL_Keycode>(TOGGLE_KEY) && !event.key.repeat) {
    window->isOpen() ? window->Close() : window->Open();
    return true;
  }
  // The toggle key's character would otherwise land in the input line.
  if (event.type == SDL_TEXTINPUT && event.text.text[0] == '`' && event.text.text[1] == '\0') return true;
  if (!window->isOpen()) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
               event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
  bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
  // ImGui claims mouse and keyboard separately, so a click outside its windows can still reach the
  // game while the console is open.
  return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void ConsoleOverlay::Render() {
  ConsoleLogWindow* window = ConsoleLogWindow::Current();
  if (!window || !window->isOpen()) return;
  // Both backends start their frame before ImGui::NewFrame, which uses the display size and input
  // they supply.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  window->Draw();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

