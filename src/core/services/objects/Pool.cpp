/*
 * Keeps a stack of inactive clones, hands them out and takes them back. A request pops the last
 * one, and before the last would go, the pool clones it, so there is something left to copy
 * without the prefab. The PoolObject on each clone carries the pool's name and whether it is in
 * the pool, which ReturnObjectToPool checks.
 */
#include "core/services/objects/Pool.h"

#include "base/Log.h"

namespace velmora {

Pool::Pool(std::string poolName, const Handle<SceneObject>& poolObjectPrefab, const Handle<SceneObject>& rootPoolObj,
           int initialCount, PoolInflationType type)
    : m_PoolName(std::move(poolName)), m_InflationType(type) {
  if (!poolObjectPrefab) {
    Log::Error("[ObjPoolManager] null pool object prefab !");
    // The pool stays empty, and every request then gives an empty handle.
    return;
  }
  m_Root = SceneObject::Create(m_PoolName + "_Pool", rootPoolObj);
  AddCopies(*poolObjectPrefab, 1);
  // The further copies come from the first pooled one, already inactive and marked. The prefab's
  // copy is extra: an initialCount of 5 makes 6 objects, and 0 makes 2.
  AddCopies(*m_Available.back(), std::max(initialCount, 1));
}

void Pool::AddCopies(const SceneObject& source, int count) {
  for (int i = 0; i < count; ++i) {
    const Handle<PoolObject> object = source.Clone(m_Root)->GetOrAddComponent<PoolObject>();
    object->poolName = m_PoolName;
    AddObjectToPool(*object);
  }
}

void Pool::AddObjectToPool(PoolObject& object) {
  object.isPooled = true;
  object.Object().SetActive(false);
  object.Object().SetName(m_PoolName);
  // The local placement is kept, not the world one. The name is reset as well, in case the user
  // changed it.
  object.Object().SetParent(m_Root, false);
  m_Available.emplace_back(object.Object());
}

Handle<SceneObject> Pool::NextAvailableObject(bool autoActive) {
  // Objects may have been destroyed from outside, so dead handles go before anything is counted or
  // cloned.
  std::erase_if(m_Available, [](const Handle<SceneObject>& object) { return !object; });
  if (m_Available.empty()) return nullptr;
  // With 5 in use and 1 left, DOUBLE adds 6 and INCREMENT adds 1; after the pop below, 6 or 1
  // remain.
  if (AvailableCount() == 1)
    AddCopies(*m_Available.back(), m_InflationType == PoolInflationType::DOUBLE ? 1 + m_ObjectsInUse : 1);

  const Handle<SceneObject> object = m_Available.back();
  m_Available.pop_back();
  ++m_ObjectsInUse;
  object->GetComponent<PoolObject>()->isPooled = false;
  if (autoActive) object->SetActive(true);
  return object;
}

void Pool::ReturnObjectToPool(const Handle<PoolObject>& object) {
  if (object->poolName != m_PoolName) {
    Log::Error("Trying to add object to incorrect pool {0} {1}", object->poolName, m_PoolName);
  } else if (object->isPooled) {
    Log::Warning("{0} is already in pool. Why are you trying to return it again? Check usage.",
                 object->Object().Name());
  } else {
    m_ObjectsInUse = std::max(m_ObjectsInUse - 1, 0);
    AddObjectToPool(*object);
  }
}

VELMORA_DEFINE_COMPONENT(PoolObject);

}  // namespace velmora
