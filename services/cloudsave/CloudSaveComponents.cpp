/*
 * Enters the cloud-save components into the engine's component registry; each type is registered
 * by its class, so a new cloud-save component needs a line here.
 */
#include "services/cloudsave/CloudSaveComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/cloudsave/PGSManager.h"
#include "services/cloudsave/PGSSaveManager.h"
#include "services/cloudsave/SignInButton.h"

void RegisterCloudSaveComponents() {
  engine::ComponentRegistry::Register<PGSManager>();
  engine::ComponentRegistry::Register<PGSSaveManager>();
  engine::ComponentRegistry::Register<SignInButton>();
}
