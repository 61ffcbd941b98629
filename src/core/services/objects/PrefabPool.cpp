/*
 * Lends out scene objects made from prefabs and reuses them. NewInstance finds or creates the pool
 * of a prefab name; if the template is there, Provide binds an object to the instance at once,
 * otherwise the instance waits in the pool's list until OnPrefabLoadComplete serves it.
 * FreeInstance unbinds the object and puts it on the free list for the next Provide. The pools
 * live in one registry keyed by prefab name, which Clear empties.
 */
#include "core/services/objects/PrefabPool.h"

#include <map>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/UIGroupEvents.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {
namespace {

constexpr float kShortestTween = 0.01f;

using PrefabPools = std::map<std::string, Ref<PrefabPool>>;

}  // namespace

// The one place where an instance gains or loses its object, so the animator always belongs to the
// present one. Binding, even to nothing, also ends the waiting.
void PrefabInstance::Bind(const Handle<SceneObject>& object) {
  m_Go = object;
  m_Animator = object ? object->GetComponentInChildren<Animator>() : nullptr;
  m_IsWaiting = false;
}

void PrefabInstance::Destroy() {
  if (m_Go) m_Go->Destroy();
  // An instance that is still waiting is given up by this too: the load then skips it and its
  // callback does not run.
  Bind(nullptr);
}

void PrefabInstance::SetPosition(const Vector3& position) {
  if (m_Go) m_Go->SetLocalPosition(position);
}

void PrefabInstance::SetRotation(const Quaternion& rotation) {
  if (m_Go) m_Go->SetLocalRotation(rotation);
}

void PrefabInstance::SetScale(const Vector3& scale) {
  if (m_Go) m_Go->SetLocalScale(scale);
}

void PrefabInstance::SetRotation(const Quaternion& endValue, float duration, const Action& onComplete) {
  // At 0.01 seconds or less there is no tween: the rotation is set and the callback runs before
  // this returns.
  if (m_Go && duration > kShortestTween) {
    Tweens::LocalRotate(m_Go, EulerAnglesOf(endValue), duration).OnComplete(onComplete);
    return;
  }
  SetRotation(endValue);
  onComplete();
}

void PrefabInstance::SetTweenMove(const Vector3& endLocalPos, float moveTime, const Action& onComplete) {
  // Unlike the timed rotation, a short time still makes a tween here, so with an object the
  // callback is left to it.
  if (!m_Go) return onComplete();
  Tweens::LocalMove(m_Go, endLocalPos, moveTime).OnComplete(onComplete);
}

void PrefabInstance::SetParent(const Handle<SceneObject>& parent, bool worldPositionStays) {
  if (m_Go) m_Go->SetParent(parent, worldPositionStays);
}

void PrefabInstance::AddToUIGroup(const std::string& groupName, bool worldPositionStays) {
  if (m_Go) EAAddToUIGroup::Fire(groupName, m_Go, worldPositionStays);
}

void PrefabInstance::SetAsFirstSibling() {
  if (m_Go) m_Go->SetAsFirstSibling();
}

void PrefabInstance::SetAsLastSibling() {
  if (m_Go) m_Go->SetAsLastSibling();
}

void PrefabInstance::SetName(std::string name) {
  if (m_Go) m_Go->SetName(std::move(name));
}

void PrefabInstance::SetVisible(bool visible) {
  if (m_Go) m_Go->SetActive(visible);
}

void PrefabInstance::SetAnimatorBool(NameId parameter, bool value) {
  if (m_Animator) m_Animator->SetBool(parameter, value);
}

void PrefabInstance::SetAnimatorInt(NameId parameter, int value) {
  if (m_Animator) m_Animator->SetInteger(parameter, value);
}

void PrefabInstance::PlayAnimation(NameId clip) {
  if (m_Animator) m_Animator->Play(clip);
}

Ref<PrefabPool> PrefabPool::PoolOf(const std::string& prefabName) {
  if (const Ref<PrefabPool> known = ValueOr(AppStatic<PrefabPools>(), prefabName)) return known;
  const auto pool = MakeRef<PrefabPool>();
  // Registered before the load starts, so that further requests for the name join this pool and do
  // not load again.
  AppStatic<PrefabPools>()[prefabName] = pool;
  // The load holds the pool, so that those who wait are served even after a `Clear`. The pool keeps the template
  // itself.
  GameCore::Resource().Load<Asset>(AssetUtility::GetResPath(prefabName, "prefab"),
                                   {kUnowned, [pool](const Ref<Asset>& asset) { pool->OnPrefabLoadComplete(asset); }});
  return pool;
}

Ref<PrefabInstance> PrefabPool::NewInstance(const std::string& prefabName, const Action& onLoadComplete,
                                            Ref<PrefabInstance>& inst) {
  const Ref<PrefabPool> pool = PoolOf(prefabName);
  const auto instance = MakeRef<PrefabInstance>(prefabName);
  // Set before the callback can run, because the callback may use the caller's reference. The
  // local one keeps the instance alive even if the callback frees it.
  inst = instance;
  if (pool->m_Prefab) {
    pool->Provide(*instance);
    onLoadComplete();
  } else {
    instance->m_IsWaiting = true;
    auto& waiting = pool->m_WaitForLoadingInstances;
    // The given-up ones go only once the list has doubled since they last went, so that a request costs the same
    // however many wait, and the list stays within twice its length after the last sweep.
    if (waiting.size() >= 2 * pool->m_WaitingAfterSweep) {
      std::erase_if(waiting, [](const auto& waiter) { return !waiter.Instance->m_IsWaiting; });
      // If nobody gives up, sweeps come at lengths 0, 1, 2, 4, 8 and so on.
      pool->m_WaitingAfterSweep = waiting.size();
    }
    waiting.push_back({instance, onLoadComplete});
  }
  return instance;
}

void PrefabPool::OnPrefabLoadComplete(const Ref<Asset>& asset) {
  // Set before anyone is served, so that a callback asking for another instance gets its object at
  // once.
  m_Prefab = asset.As<Prefab>();
  m_WaitingAfterSweep = 0;
  // The list is taken out first, as callbacks may reach this pool again while the loop runs.
  for (const auto& [instance, onLoadComplete] : std::exchange(m_WaitForLoadingInstances, {})) {
    // Checked at each one's turn, since an earlier callback may have freed a later waiter.
    if (!instance->m_IsWaiting) continue;
    Provide(*instance);
    CallGuarded(onLoadComplete);
  }
}

void PrefabPool::Provide(PrefabInstance& instance) {
  // An unused object stays under its last parent, and may have been destroyed with it.
  while (!m_FreeObjects.empty() && !m_FreeObjects.back()) m_FreeObjects.pop_back();
  if (!m_FreeObjects.empty()) {
    // The object freed last is reused first. Only dead handles at the end were dropped; deeper
    // ones go when they reach the end.
    const Handle<SceneObject> object = m_FreeObjects.back();
    m_FreeObjects.pop_back();
    object->SetActive(true);
    instance.Bind(object);
  } else if (m_Prefab) {
    instance.Bind(m_Prefab->Instantiate());
  } else {
    Log::Error("Null prefab {0}!", instance.PrefabName());
    instance.Bind(nullptr);
  }
}

void PrefabPool::FreeInstance(Ref<PrefabInstance>& inst) {
  if (!inst) return;
  // Taken before Bind clears it below.
  const Handle<SceneObject> object = inst->Trans();
  const Ref<PrefabPool> pool = ValueOr(AppStatic<PrefabPools>(), inst->PrefabName());
  // Happens when the pools were cleared while the instance was in use. The instance then keeps its
  // object, and the caller its reference.
  if (object && !pool) return Log::Warning("Can not find prefab pool {0}!", inst->PrefabName());

  // Empties the caller's reference first; the temporary keeps the instance alive through Bind.
  // Other holders of the instance see it without an object.
  std::exchange(inst, nullptr)->Bind(nullptr);
  // An instance that was still loading, or was destroyed, ends here. Past this line the pool
  // exists, by the check above.
  if (!object) return;
  Tweens::Kill(*object);  // They would move its next user.
  object->SetActive(false);
  pool->m_FreeObjects.push_back(object);
}

void PrefabPool::Clear() {
  // The registry is emptied before anything is destroyed, so a later request creates a new pool
  // and loads the template again. Objects in use are left alone.
  for (const auto& [name, pool] : std::exchange(AppStatic<PrefabPools>(), {})) {
    for (const Handle<SceneObject>& object : pool->m_FreeObjects) {
      if (object) object->Destroy();
    }
  }
}

}  // namespace velmora
