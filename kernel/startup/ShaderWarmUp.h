#pragma once
// Shader-variant collections warmed up behind the loading screen, by name. "Renderer" is the 3D
// renderer's programs. Without a renderer (headless, no GL) there is nothing to warm up.

#include <string_view>

namespace ShaderWarmUp {

constexpr std::string_view RENDERER_COLLECTION = "Renderer";

// Warms the named collection up; an unknown name is logged as a warning.
void WarmUpCollection(std::string_view name);

}  // namespace ShaderWarmUp
