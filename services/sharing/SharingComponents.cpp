/*
 * Registers the sharing service's scene components, ScreenshotManager and SocialManager, with the
 * engine's component registry.
 */
#include "services/sharing/SharingComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/sharing/ScreenshotManager.h"
#include "services/sharing/SocialManager.h"

void RegisterSharingComponents() {
  engine::ComponentRegistry::Register<ScreenshotManager>();
  engine::ComponentRegistry::Register<SocialManager>();
}
