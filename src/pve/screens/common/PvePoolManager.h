#pragma once

#include <string_view>

#include "base/Enum.h"
#include "game/HotfixMain.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

class EffSceneObject;
class EntityFlyInPve;
class EntityInPve;

// The pools of the dungeon's views. Each is made when first asked for and lives as long as the game layer; the battle
// screen lets their idle objects go when it closes.
class PvePoolManager {
 public:
  VELMORA_NESTED_ENUM(PoolInPve, EntityInPve, EntityFlyInPve, EntityInItemBag, PveScrollItem, PveEffect, PoolCount);

  static std::string_view PoolName(PoolInPve kind);

  // The board's cards and the icons that fly to the bag.
  static ObjectPool<EntityInPve>& GetEntityInPvePool();
  static ObjectPool<EntityFlyInPve>& GetEntityFlyInPvePool();
  // The cells of the item bag and the scroll bag, of the classes that those forms give.
  template <class Cell>
  static ObjectPool<Cell>& GetEntityInItemBagPool() {
    return GetPool<Cell>(PoolInPve::EntityInItemBag);
  }
  template <class Cell>
  static ObjectPool<Cell>& GetPveScrollItemPool() {
    return GetPool<Cell>(PoolInPve::PveScrollItem);
  }
  // The one that EffGameObjectHelper uses.
  static ObjectPool<EffSceneObject>& GetPveEffectPool();

  // Destroys the idle objects of the five; those in use stay.
  static void ClearPools();

  template <class T>
  static ObjectPool<T>& GetPool(PoolInPve kind) {
    return *HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<T>(PoolName(kind));
  }
};

}  // namespace velmora
