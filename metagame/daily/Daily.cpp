/*
 * Publishes the scene's Daily component and looks up its two features on the same object. The
 * static accessors go through the published handle, so they return null before OnCreate has run;
 * the lookup happens on each call and nothing is cached.
 */
#include "metagame/daily/Daily.h"

#include "engine/scene/GameObject.h"
#include "kernel/app/Singleton.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "metagame/daily/DailyReward.h"

engine::Handle<Daily> Daily::instance;

void Daily::OnCreate() { Singleton::SetInstance(this, instance); }

DailyReward* Daily::GetDailyReward() const { return gameObject().GetComponent<DailyReward>(); }
DailyMissionsManager* Daily::GetDailyMissions() const { return gameObject().GetComponent<DailyMissionsManager>(); }

DailyReward* Daily::Reward() { return instance ? instance->GetDailyReward() : nullptr; }
DailyMissionsManager* Daily::Missions() { return instance ? instance->GetDailyMissions() : nullptr; }
