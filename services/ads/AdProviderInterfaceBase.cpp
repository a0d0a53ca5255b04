/*
 * Hands the created provider and the shared instance handle to Singleton.
 */
#include "services/ads/AdProviderInterfaceBase.h"

#include "kernel/app/Singleton.h"

engine::Handle<AdProviderInterfaceBase> AdProviderInterfaceBase::instance;

void AdProviderInterfaceBase::OnCreate() { Singleton::SetInstance(this, instance); }
