/*
 * Publishes the pacing component through its static handle at creation.
 */
#include "services/ads/AdConfigBase.h"

#include "kernel/app/Singleton.h"

engine::Handle<AdConfigBase> AdConfigBase::instance;

void AdConfigBase::OnCreate() { Singleton::SetInstance(this, instance); }
