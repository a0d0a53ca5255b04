/*
 * Makes the offer component type known to the registry for scene data.
 */
#include "progression/offers/OfferComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/offers/OfferManager.h"

void RegisterOfferComponents() { engine::ComponentRegistry::Register<OfferManager>(); }
