/*
 * Finishes a challenge when its progress reaches the target, which unlocks the skin.
 */
#include "metagame/skins/SkinChallenge.h"

#include "metagame/skins/SkinsManager.h"

void SkinChallenge::SetProgress(int32_t value) {
  progress = value;
  int32_t target = GetTargetProgress();
  if (progress < target) return;
  progress = target;
  if (finished) return;
  // Set before the call, so a nested SetProgress cannot finish it again.
  finished = true;
  OnFinished();
}

void SkinChallenge::Reset() {
  progress = 0;
  finished = false;
}

void SampleSkinChallenge::OnFinished() {
  if (SkinsManager* skins = SkinsManager::instance.Get()) skins->UnlockSkin(skinType, skinId);
}
