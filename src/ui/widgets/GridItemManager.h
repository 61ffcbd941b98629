#pragma once

#include <map>
#include <string>

#include "core/services/objects/Pool.h"

namespace velmora {

// Named pools of copies of cell templates.
class GridItemManager : public Component {
 public:
  VELMORA_COMPONENT(GridItemManager)

  static GridItemManager& Instance();

  // Loads the template, replaces any pool of that name and fires EASLGBagItemPoolInitSucc.
  void InitPool(const std::string& poolName, int size, const std::string& itemPath, PoolInflationType type);
  // Empty until the pool exists. A positive `autoCreate` starts making a missing pool of that size.
  Handle<SceneObject> GetObjectFromPool(const std::string& poolName, const std::string& itemPath,
                                        bool autoActive = true, int autoCreate = 0);
  // These ignore an object that belongs to no pool.
  void ReturnObjectToPool(const Handle<SceneObject>& go);
  void ReturnTransformToPool(const Handle<SceneObject>& transform) { ReturnObjectToPool(transform); }

 private:
  std::map<std::string, Pool> m_PoolDict;
};

}  // namespace velmora
