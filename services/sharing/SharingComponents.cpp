#include "services/sharing/SharingComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/sharing/ScreenshotManager.h"

void RegisterSharingComponents() { engine::ComponentRegistry::Register<ScreenshotManager>(); }
