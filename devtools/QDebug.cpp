/*
 * Joins the parts only after the development-build check, so other builds assemble no text.
 */
#include "devtools/QDebug.h"

#include <string>

#include "engine/core/Log.h"
#include "kernel/input/Input.h"

void QDebug::EditorLogError(std::initializer_list<std::string_view> parts) {
  if (!Input::IsDevelopmentBuild()) return;
  std::string text;
  for (std::string_view part : parts) text += part;
  engine::Log::Error(text);
}
