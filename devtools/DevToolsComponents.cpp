/*
 * Makes the component types of the developer tools known to the registry, so that scene and prefab
 * data can create them.
 */
#include "devtools/DevToolsComponents.h"

#include "devtools/DebugBillboard.h"
#include "devtools/DebugLineManager.h"
#include "devtools/DebugTextManager.h"
#include "devtools/DevToolsGallery.h"
#include "devtools/DynamicLogManager.h"
#include "devtools/GrayscaleEffectManager.h"
#include "devtools/RecordingCursor.h"
#include "devtools/Tunable.h"
#include "devtools/TunableManager.h"
#include "engine/data/ComponentRegistry.h"

void RegisterDevToolsComponents() {
  // LineUpdater and TextUpdater are left out on purpose of this list's use: HandOut adds them in
  // code through AddComponent, so no data has to name them.
  engine::ComponentRegistry::Register<QInternal::DebugLineManager>();
  engine::ComponentRegistry::Register<QInternal::DebugTextManager>();
  engine::ComponentRegistry::Register<QInternal::DynamicLogManager>();
  engine::ComponentRegistry::Register<RecordingCursor>();
  engine::ComponentRegistry::Register<GrayscaleEffectManager>();
  engine::ComponentRegistry::Register<DebugBillboard>();
  engine::ComponentRegistry::Register<DevToolsGallery>();
  engine::ComponentRegistry::Register<Tunable>();
  engine::ComponentRegistry::Register<TunableManager>();
}
