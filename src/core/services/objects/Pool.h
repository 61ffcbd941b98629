#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace velmora {

enum class PoolInflationType { INCREMENT, DOUBLE };

// Marks an object as belonging to a Pool.
class PoolObject : public Component {
 public:
  VELMORA_COMPONENT(PoolObject)

  std::string poolName;
  bool isPooled = false;
};

// A stack of inactive copies of one object, for the cells of a grid. One copy always stays, to be copied further.
class Pool {
 public:
  Pool(std::string poolName, const Handle<SceneObject>& poolObjectPrefab, const Handle<SceneObject>& rootPoolObj,
       int initialCount, PoolInflationType type);

  // Empty when the pool has nothing to copy.
  Handle<SceneObject> NextAvailableObject(bool autoActive);
  void ReturnObjectToPool(const Handle<PoolObject>& object);

  int AvailableCount() const { return static_cast<int>(m_Available.size()); }

 private:
  void AddObjectToPool(PoolObject& object);
  void AddCopies(const SceneObject& source, int count);

  std::string m_PoolName;
  PoolInflationType m_InflationType;
  Handle<SceneObject> m_Root;
  std::vector<Handle<SceneObject>> m_Available;
  int m_ObjectsInUse = 0;
};

}  // namespace velmora
