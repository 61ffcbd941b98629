/*
 * Names the dungeon views' object pools and lets go of their idle objects, picking them out of the
 * shared pool registry by name.
 */
#include "pve/screens/common/PvePoolManager.h"

#include "core/framework/PoolSetting.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {

std::string_view PvePoolManager::PoolName(PoolInPve kind) {
  switch (kind) {
    case PoolInPve::EntityInPve: return PoolSettingKey::Key_ENTITYINPVE;
    case PoolInPve::EntityFlyInPve: return PoolSettingKey::Key_ENTITYFLYINPVE;
    case PoolInPve::EntityInItemBag: return PoolSettingKey::Key_ENTITYINITEMBAG;
    case PoolInPve::PveScrollItem: return PoolSettingKey::Key_PVESCROLLITEM;
    // PveEffect comes here, since it has no case of its own; so would a value outside the enum.
    default: return PoolSettingKey::Key_EFFSCENEOBJECT;
  }
}

ObjectPool<EffSceneObject>& PvePoolManager::GetPveEffectPool() { return EffGameObjectHelper::EffectPool(); }

void PvePoolManager::ClearPools() {
  const auto ours = [](const ObjectPoolBase& pool) {
    // PoolCount is the bound, so it must stay last in the enum for the loop to reach each kind.
    for (int kind = 0; kind < static_cast<int>(PoolInPve::PoolCount); ++kind) {
      if (pool.Name() == PoolName(static_cast<PoolInPve>(kind))) return true;
    }
    return false;
  };
  for (const auto& pool : HotfixMain::HotfixObjectPool().GetObjectPools(ours)) pool->ReleaseAllUnused();
}

}  // namespace velmora
