/*
 * Hands the created extensions object and the shared instance handle to Singleton.
 */
#include "services/analytics/AnalyticsExtensionsBase.h"

#include "kernel/app/Singleton.h"

engine::Handle<AnalyticsExtensionsBase> AnalyticsExtensionsBase::instance;

void AnalyticsExtensionsBase::OnCreate() { Singleton::SetInstance(this, instance); }
