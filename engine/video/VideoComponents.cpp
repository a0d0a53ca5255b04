/*
 * Registers VideoPlayer through an explicit call, with no static initialiser involved here.
 */
#include "engine/video/VideoComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
void RegisterVideoComponents() { ComponentRegistry::Register<VideoPlayer>(); }
}  // namespace engine
