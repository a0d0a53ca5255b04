/*
 * Builds one text from SDL, uname, OpenGL and the engine's paths, replacing what cannot be read
 * with a fallback so that the report still prints.
 */
#include "kernel/console/SystemInfoReport.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include "engine/core/Paths.h"

namespace {

std::string GlText(GLenum name) {
  // glGetString returns null on an error, and building a std::string from null is undefined
  // behaviour.
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "unknown";
}

std::string GraphicsLines() {
  // Without a current context (headless runs) there is nothing to ask.
  if (!SDL_GL_GetCurrentContext()) return "Graphics: none (no window)\n";
  // Starts at zero because a failed glGetIntegerv leaves its output untouched.
  GLint maxTexture = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  int width = 0, height = 0;
  // The drawable size is in pixels, which on a high-DPI display can exceed the window size.
  SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
  return "Graphics: " + GlText(GL_RENDERER) + " (" + GlText(GL_VENDOR) + ")\n" + "Graphics API: " +
         GlText(GL_VERSION) + ", shading language " + GlText(GL_SHADING_LANGUAGE_VERSION) + "\n" +
         "Max texture size: " + std::to_string(maxTexture) + "\n" + "Screen: " + std::to_string(width) + " x " +
         std::to_string(height) + "\n";
}

std::string OperatingSystemLine() {
  utsname names{};
  // If uname fails its fields hold nothing useful, so only SDL's platform name is printed.
  if (uname(&names) != 0) return std::string("Operating system: ") + SDL_GetPlatform() + "\n";
  return std::string("Operating system: ") + SDL_GetPlatform() + ", " + names.sysname + " " + names.release + " (" +
         names.machine + ")\n";
}

}  // namespace

std::string SystemInfoReport() {
  return "System information\n"
         "Device: " + std::to_string(SDL_GetCPUCount()) + " processors, " +
         std::to_string(SDL_GetSystemRAM()) + " MB memory\n" + OperatingSystemLine() + GraphicsLines() +
         "Persistent data folder: " + engine::Paths::DataDir().string() + "\n" +
         "Packed asset folder: " + engine::Paths::AssetDir().string();
}

