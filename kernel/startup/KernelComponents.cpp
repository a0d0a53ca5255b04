/*
 * Adds the kernel's component types to the engine's registry, so that data can name them. The
 * session and vibration components have registration functions of their own. A new kernel
 * component needs a line here before scene or prefab data can use it.
 */
#include "kernel/startup/KernelComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/app/App.h"
#include "kernel/app/DoNotDestroyOnLoad.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "kernel/scenes/TransitionOverlayPanel.h"
#include "kernel/startup/LoadingBar.h"
#include "kernel/startup/StartupManager.h"
#include "kernel/time/GameTime.h"

void RegisterKernelComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<EventManager>();
  ComponentRegistry::Register<MessageManager>();
  ComponentRegistry::Register<ResourceManager>();
  ComponentRegistry::Register<SceneTransitionManager>();
  ComponentRegistry::Register<App>();
  ComponentRegistry::Register<DoNotDestroyOnLoad>();
  ComponentRegistry::Register<GameTime>();
  ComponentRegistry::Register<StartupManager>();
  ComponentRegistry::Register<TransitionOverlayPanel>();
  ComponentRegistry::Register<LoadingBar>();
  // This type is registered through its own static template, with itself as the argument, and not
  // by the registry call used above.
  ReusableObject::RegisterType<ReusableObject>();
}
