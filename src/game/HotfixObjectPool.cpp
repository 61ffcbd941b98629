/*
 * Decides the limits of the game layer's pools and prepares the place for their idle views. Init
 * reads the settings that LimitsFor later looks up by pool name, so pools created before Init do
 * not see them.
 */
#include "game/HotfixObjectPool.h"

#include "base/Format.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "engine/app/Application.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

constexpr Vector3 kOutOfSight{999999, 0, 0};

}  // namespace

void HotfixObjectBase::Release(bool) {
  if (Target) Target->Destroy();
}

void HotfixObjectPoolManager::SetPoolSetting(const PoolSetting& poolSetting) {
  // The new settings replace the old ones as a whole. A duplicate name throws, with the items
  // before it already stored.
  m_PoolSettingDic.clear();
  for (const PoolSetting::PoolItem& item : poolSetting.PoolList) {
    if (!m_PoolSettingDic.emplace(item.PoolName, item).second) {
      throw ClientCoreException(Format("Pool '{0}' has two settings.", item.PoolName));
    }
  }
}

ObjectPoolLimits HotfixObjectPoolManager::LimitsFor(std::string_view name, const ObjectPoolOptions& options) const {
  // The pool's own entry wins over the default entry. Either one replaces the creator's options
  // completely.
  for (const std::string_view key : {name, PoolSettingKey::Key_DEFAULT}) {
    if (const auto found = m_PoolSettingDic.find(key); found != m_PoolSettingDic.end()) {
      const PoolSetting::PoolItem& item = found->second;
      return ObjectPoolManager::LimitsFor(name, {{}, item.Capacity, item.ExpireTime, item.Priority});
    }
  }
  ObjectPoolOptions limited = options;
  // Reached only when neither entry exists. A creator that asks for capacity 20 and no expiry gets
  // 20 and 180.
  limited.Capacity = options.Capacity.value_or(DefaultCapacity);
  limited.ExpireTime = options.ExpireTime.value_or(DefaultExpireTime);
  return ObjectPoolManager::LimitsFor(name, limited);
}

void HotfixObjectPoolComponent::Init() {
  // Without the asset the settings stay empty, and the creator's options or the class defaults
  // apply.
  if (const Ref<TextAsset> settings = GameCore::BuiltinData().PoolSettingAsset) {
    SetPoolSetting(PoolSetting::FromJson(settings->Text()));
  }
  // Closed forms and spare cells hold whole trees with their pictures.
  Application::Instance().OnLowMemory.Add(this, &HotfixObjectPoolManager::ReleaseAllUnused);
  if (const Handle<SceneObject> parent = SceneTree::Instance().Find("PoolRoot")) {
    m_PoolRoot = SceneObject::Create("Root", parent);
    // The position is relative to PoolRoot, so that object's own position and scale count too.
    m_PoolRoot->SetLocalPosition(kOutOfSight);
  }
}

}  // namespace velmora
