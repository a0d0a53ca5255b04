/*
 * Keeps one queue of parked instances per template, hands them out oldest first and creates a new
 * one when the queue yields none. An instance comes back through Recycle and Park, at once or
 * after a delay that OnFrame counts down. The parked_ flag and the list of delayed recycles
 * together keep an instance from being queued twice. Lookup by id reaches the same queues, but
 * only after RegisterId has seen the template.
 */
#include "kernel/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/time/GameTime.h"

using engine::GameObject;

void ObjectPool::ReadFields(engine::FieldReader& fields) {
  for (const engine::FieldReader& entry : fields.Children("pooledTemplates")) {
    PooledTemplate pooled;
    std::string path;
    entry.Require("template", path);
    entry.Read("poolSize", pooled.poolSize);
    pooled.templateObject = engine::Prefab::Load(path);  // a bad file is logged and left empty
    pooledTemplates_.push_back(std::move(pooled));
  }
}

// A pool of the game scene has its first frame after the loading queue has ended, where a queued
// step would never run: it prewarms at once.
void ObjectPool::OnFirstFrame() {
  ResourceManager* loading = ResourceManager::instance.Get();
  if (!loading || loading->IsLoadingDone()) {
    InitPool();
    return;
  }
  engine::Handle<ObjectPool> self(this);
  loading->AddToLoadingQueue(
      [self] {
        if (self) self->InitPool();
      },
      std::string(TypeName()), false);
}

void ObjectPool::InitPool() {
  // Runs before prewarming, so a concrete pool's own set-up is done when the first instances are
  // created.
  Init();
  // A size of 0 skips the template altogether, so its id stays unknown until it is registered in
  // another way, such as by parking an instance.
  for (const PooledTemplate& pooled : pooledTemplates_)
    if (pooled.poolSize != 0 && pooled.templateObject) InitPoolForTemplate(pooled.templateObject, pooled.poolSize);
}

std::optional<ObjectPool::PooledTemplate> ObjectPool::GetPooledTemplate(int index) const {
  if (index < 0 || index >= static_cast<int>(pooledTemplates_.size())) return std::nullopt;
  return pooledTemplates_[static_cast<size_t>(index)];
}

std::shared_ptr<ObjectPool::ParkedList>& ObjectPool::ListOf(const PoolTemplate& templateObject) {
  // A template seen for the first time gets an empty pointer here, filled below. The returned
  // reference stays valid when other templates are added, as a map does not move its entries.
  auto& list = poolByObject_[templateObject.get()];
  if (!list) list = std::make_shared<ParkedList>();
  return list;
}

void ObjectPool::RegisterId(const std::string& id, const PoolTemplate& templateObject) {
  // The first template to claim an id keeps it. Both maps are filled together, so an id found in
  // idToTemplate_ has its list in poolById_.
  if (id.empty() || poolById_.contains(id)) return;
  poolById_[id] = ListOf(templateObject);
  idToTemplate_[id] = templateObject;
}

GameObject* ObjectPool::GetObject(const PoolTemplate& templateObject, GameObject* parent) {
  if (!templateObject) return nullptr;
  auto found = poolByObject_.find(templateObject.get());
  return HandOut(found == poolByObject_.end() ? nullptr : found->second, templateObject, parent);
}

GameObject* ObjectPool::GetObject(const std::string& id, GameObject* parent) {
  auto templateObject = idToTemplate_.find(id);
  if (templateObject == idToTemplate_.end()) {
    engine::Log::Error("No pooled template has the id \"" + id + "\"", ToString());
    return nullptr;
  }
  return HandOut(poolById_[id], templateObject->second, parent);
}

GameObject* ObjectPool::HandOut(const std::shared_ptr<ParkedList>& parked, const PoolTemplate& templateObject,
                                GameObject* parent) {
  GameObject* instance = nullptr;
  if (parked && !parked->empty()) {
    // Only the front entry is tried. If it was destroyed, it is dropped and a new instance is
    // created, even when others wait behind it.
    instance = parked->front().Get();  // empty when it was destroyed while parked
    parked->pop_front();
  }
  if (instance) {
    // Activated before OnStart, so the hook runs on an active object. Park mirrors this: OnRecycle
    // first, then deactivation.
    instance->SetActive(true);
    auto* reusable = instance->GetComponent<ReusableObject>();
    reusable->parked_ = false;
    reusable->OnStart();
  } else {
    instance = CreateInstance(templateObject);
    if (!instance) return nullptr;
  }
  // OnStart has already run, so in that hook a reused instance is still parented to the pool.
  instance->SetParent(parent, false);
  return instance;
}

GameObject* ObjectPool::CreateInstance(const PoolTemplate& templateObject) {
  GameObject* instance = templateObject->Instantiate(nullptr);
  if (!instance) return nullptr;
  instance->transform().SetPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  instance->SetActive(true);
  auto* reusable = instance->GetComponent<ReusableObject>();
  if (!reusable) {
    engine::Log::Error("Object \"" + templateObject->root().name + "\" doesn't have a ReusableObject component.");
    return nullptr;
  }
  reusable->SetTemplate(templateObject);
  reusable->OnStart();
  return instance;
}

bool ObjectPool::HasDelayedRecycle(const GameObject& instance) const {
  return std::any_of(delayedRecycles_.begin(), delayedRecycles_.end(),
                     [&](const DelayedRecycle& entry) { return entry.target.Get() == &instance; });
}

void ObjectPool::Recycle(GameObject& instance) {
  if (HasDelayedRecycle(instance)) return;
  Park(instance);
}

void ObjectPool::Recycle(GameObject& instance, float delay, bool realtime) {
  auto* reusable = instance.GetComponent<ReusableObject>();
  if ((reusable && reusable->parked_) || HasDelayedRecycle(instance)) return;
  // Only noted here; OnFrame does the parking, even for a delay of 0.
  delayedRecycles_.push_back({&instance, delay, realtime});
}

void ObjectPool::Park(GameObject& instance) {
  auto* reusable = instance.GetComponent<ReusableObject>();
  if (!reusable) {
    engine::Log::Error("Object \"" + instance.name() + "\" doesn't have a ReusableObject component.");
    return;
  }
  if (reusable->parked_) return;
  // Set before OnRecycle, so a hook that recycles its own instance again stops at the test above
  // instead of queueing it twice.
  reusable->parked_ = true;
  instance.SetParent(&gameObject(), false);
  // Of the transform, only the rotation is reset; the pool leaves the position and scale as the
  // holder left them.
  instance.transform().SetRotation(glm::quat(1, 0, 0, 0));
  reusable->OnRecycle();
  instance.SetActive(false);
  const PoolTemplate& templateObject = reusable->GetTemplate();
  if (!templateObject) return;  // parked for good: it can never be handed out again
  ListOf(templateObject)->push_back(&instance);
  // Lets a template that was never prewarmed be asked for by id once an instance of it has been
  // parked.
  RegisterId(reusable->Id(), templateObject);
}

void ObjectPool::OnFrame() {
  for (size_t i = 0; i < delayedRecycles_.size();) {
    DelayedRecycle& entry = delayedRecycles_[i];
    // A delay of 0.05 at 0.02 a frame goes to 0.03, 0.01 and -0.01, so the instance is parked on
    // the third frame.
    entry.timer -= entry.realtime ? GameTime::UnscaledDeltaTime() : GameTime::DeltaTime();
    if (entry.timer > 0) {
      ++i;
      continue;
    }
    // The handle is copied and the entry erased before Park, because erasing invalidates the
    // reference and an OnRecycle hook may add to this vector. The index stays put, since the next
    // entry has moved into its place.
    engine::Handle<GameObject> target = entry.target;
    delayedRecycles_.erase(delayedRecycles_.begin() + static_cast<long>(i));
    if (GameObject* instance = target.Get()) Park(*instance);  // destroyed meanwhile: nothing to park
  }
}

void ObjectPool::InitPoolForTemplate(const PoolTemplate& templateObject, int32_t count) {
  if (!templateObject) return;
  ListOf(templateObject);
  RegisterId(ReusableObject::ReadTemplateId(*templateObject), templateObject);
  std::vector<engine::Handle<GameObject>> instances;
  // All are taken before any goes back; recycling each one at once would hand the same instance
  // out again and again. Parked ones are used first: with 5 live ones parked, a count of 20
  // creates 15.
  for (int32_t i = 0; i < count; ++i) instances.push_back(GetObject(templateObject, &gameObject()));
  for (auto& instance : instances)
    if (instance) Recycle(*instance);
}
