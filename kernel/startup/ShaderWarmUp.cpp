/*
 * Maps a collection name to a warm-up call. One name is known and leads to the renderer module;
 * other names stop at the warning, before the module is looked up.
 */
#include "kernel/startup/ShaderWarmUp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/render/Renderer.h"

namespace ShaderWarmUp {

void WarmUpCollection(std::string_view name) {
  if (name != RENDERER_COLLECTION) {
    engine::Log::Warning("Unknown shader variant collection \"" + std::string(name) + "\" is not warmed up");
    return;
  }
  if (auto* renderer = engine::Engine::Get().GetModule<engine::Renderer>()) renderer->WarmUpShaders();
}

}  // namespace ShaderWarmUp
