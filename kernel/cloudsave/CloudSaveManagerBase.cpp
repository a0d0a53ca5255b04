/*
 * Publishes the newly created backend under its base type, whichever class implements it.
 */
#include "kernel/cloudsave/CloudSaveManagerBase.h"

#include "kernel/app/Singleton.h"

engine::Handle<CloudSaveManagerBase> CloudSaveManagerBase::instance;

void CloudSaveManagerBase::OnCreate() { Singleton::SetInstance<CloudSaveManagerBase>(this, instance); }
