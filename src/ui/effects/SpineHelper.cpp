/*
 * Lends out animated figures from one pool per asset name. LoadSpine takes an idle entity or makes
 * an empty one, stores the parameters, and then sets the figure up at once or loads its prefab
 * first. Either way Setup ends with LoadSuccessCallback. Recycle resets the figure and empties
 * m_SpineParam, which marks the entity as idle.
 */
#include "ui/effects/SpineHelper.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Figure.h"
#include "game/HotfixMain.h"
#include "ui/effects/EffectPlacement.h"

namespace velmora {
namespace {

ObjectPool<SkeletonEntity>& PoolOf(const std::string& assetName) {
  return *HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<SkeletonEntity>(assetName);
}

}  // namespace

Ref<SkeletonEntity> SpineHelper::LoadSpine(SpineEntity::SpineEntityParam param, bool isNeedMask) {
  const auto entity = PoolOf(param.AssetName).SpawnOr([] { return MakeRef<SkeletonEntity>(); });
  entity->m_SpineParam = std::move(param);
  // An entity lacks its Target when it is new, when its load was cut short, or when the object is
  // gone; then the prefab is loaded.
  if (entity->Target) {
    entity->Setup(isNeedMask);
  } else {
    entity->InitInstance(isNeedMask);
  }
  return entity;
}

void SpineHelper::RecycleSpine(const Ref<SkeletonEntity>& entity) {
  if (entity) entity->Recycle();
}

void SkeletonEntity::InitInstance(bool isNeedMask) {
  const auto onLoaded = [this, isNeedMask](const Ref<Prefab>& prefab) {
    // The parent can vanish while the prefab loads. The entity then goes back without a Target,
    // and its next use loads again.
    if (!m_SpineParam->ParentObj) return Recycle();
    Target = prefab->Instantiate();
    m_Figure = Target->GetComponentInChildren<Figure>(true);
    if (m_Figure) m_Tint = m_Figure->Tint();
    Setup(isNeedMask);
  };
  const std::string path = AssetUtility::GetSpinePrefab(EnumName(m_SpineParam->AniPath), m_SpineParam->AssetName);
  // Bound to the use, so recycling before the load ends drops the callback.
  GameCore::Resource().Load<Prefab>(path, {&m_WhileInUse, onLoaded});
}

void SkeletonEntity::Setup(bool isNeedMask) {
  Target->SetActive(true);
  Utility::UI::AttachChild(m_SpineParam->ParentObj, Target);
  SetAni(EnumName(m_SpineParam->AniName));
  const auto clip = Target->GetOrAddComponent<EffectClip>();
  clip->ToAnyMask = true;
  // A reused figure may still carry the setting of its last use, so it is set both ways.
  clip->SetEnabled(isNeedMask);
  m_SpineParam->LoadSuccessCallback(*this);
}

void SkeletonEntity::Recycle() {
  if (!m_SpineParam) {
    Log::Error("Object reference not set to an instance of an object, check whether it is repeated recycling");
    return;
  }
  m_WhileInUse.End();
  // Reset before Unspawn, as the next user may get the same figure; the animation and the clip are
  // set anew by Setup.
  SetOrder(0);
  SetPosition(Vector3(0));
  SetScale(Vector3(1));
  if (m_Figure) m_Figure->SetTint(m_Tint);
  PoolOf(std::exchange(m_SpineParam, std::nullopt)->AssetName).Unspawn(this);
}

void SkeletonEntity::OnUnspawn() {
  if (!Target) return;
  Target->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
  Target->SetActive(false);
}

void SkeletonEntity::SetOrder(int order) {
  // Without a figure this and the setters below do nothing, so values given before the load has
  // ended are lost; LoadSuccessCallback is the place to set them.
  if (m_Figure) m_Figure->SetSortingOrder(order);
}

void SkeletonEntity::SetPosition(const Vector3& localPosition) {
  if (m_Figure) m_Figure->Object().SetLocalPosition(localPosition);
}

void SkeletonEntity::SetScale(const Vector3& localScale) {
  if (m_Figure) m_Figure->Object().SetLocalScale(localScale);
}

void SkeletonEntity::SetAni(std::string_view aniName) {
  if (m_Figure) m_Figure->Play(aniName);
}

}  // namespace velmora
