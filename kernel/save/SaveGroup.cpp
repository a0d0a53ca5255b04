/*
 * Ties a manager's open group to this object's lifetime.
 */
#include "kernel/save/SaveGroup.h"

SaveGroup::SaveGroup() : manager_(Internal::GameSaveManager::instance) {
  if (manager_) manager_->OpenGroup();
}

SaveGroup::~SaveGroup() {
  if (manager_) manager_->CloseGroup();
}
