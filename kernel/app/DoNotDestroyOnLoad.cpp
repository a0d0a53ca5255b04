/*
 * On its first frame, marks the component's object to survive scene loads.
 */
#include "kernel/app/DoNotDestroyOnLoad.h"

#include "engine/scene/GameObject.h"

void DoNotDestroyOnLoad::OnFirstFrame() { gameObject().KeepOnSceneLoad(); }
