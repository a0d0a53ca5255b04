/*
 * Registers the no-connection overlay with the engine's component registry.
 */
#include "services/connectivity/ConnectivityComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/connectivity/NoInternetOverlay.h"

void RegisterConnectivityComponents() { engine::ComponentRegistry::Register<NoInternetOverlay>(); }
