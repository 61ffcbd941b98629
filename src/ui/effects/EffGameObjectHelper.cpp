/*
 * Lends out effects by name and takes them back for reuse. Create answers with an idle copy, or
 * loads the prefab and registers a new one; Recycle returns a copy to the pool at once or after a
 * delay. The effect's m_WhileInUse scope holds that delayed call and OnUnspawn ends it, so a call
 * left over from one use does not take the effect from its next user.
 */
#include "ui/effects/EffGameObjectHelper.h"

#include "base/AppStatic.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/PoolSetting.h"
#include "core/resources/ResourceComponent.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/HotfixMain.h"

namespace velmora {
namespace {

constexpr float kShortestDelay = 0.0001f;

struct ChosenOrder {
  int Value = 0;
};

}  // namespace

EffSceneObject::EffSceneObject(std::string effectName, Handle<SceneObject> object)
    : HotfixObjectBase(std::move(object)) {
  Name = std::move(effectName);
}

void EffSceneObject::SetSortingOrder(int order) {
  // A camera draws only the layers it sees, so an effect placed on a form must share the form's layer, or it is
  // drawn with the world, under every form.
  if (Target && Target->Parent()) Target->SetLayerRecursively(Target->Parent()->Layer());
  // The order is stored and compared in one step: 30 after 30 stops here. The layer is set before
  // that, since the effect may hang under another parent by now.
  if (std::exchange(m_SortingOrder, order) == order) return;
  for (const auto& renderer : Target->GetComponentsInChildren<Renderer>(true)) renderer->SetSortingOrder(order);
  for (const auto& canvas : Target->GetComponentsInChildren<Canvas>()) canvas->SetSortingOrder(order);
  Target->SetLocalScale(kCanvasScale);
}

void EffSceneObject::OnUnspawn() {
  m_IsInUse = false;
  m_WhileInUse.End();
  if (!Target) {
    // It went with its parent. Without a name nobody asks for it again, and it expires.
    Name.clear();
    return;
  }
  Target->SetActive(false);
  Target->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
}

void EffGameObjectHelper::Create(const std::string& effectName, const Callback& resultCallback) {
  if (!resultCallback) return;
  if (const auto idle = EffectPool().Spawn(effectName)) return resultCallback(idle);

  const auto onLoaded = [effectName, resultCallback](const Ref<Prefab>& prefab) {
    const auto effect = MakeRef<EffSceneObject>(effectName, prefab->Instantiate());
    // Handed out right away, so it is registered as taken; m_IsInUse starts as true to match.
    EffectPool().Register(effect, true);
    resultCallback(effect);
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetPrefabAsset("Effects/" + effectName),
                                    Delegate<void(const Ref<Prefab>&)>::Adapt(resultCallback, onLoaded));
}

void EffGameObjectHelper::Recycle(const Ref<EffSceneObject>& effect, float delaySecond) {
  if (!effect || !effect->m_IsInUse) return;
  if (delaySecond < kShortestDelay) return EffectPool().Unspawn(effect);
  Scope& use = effect->m_WhileInUse;
  // Two delayed calls may wait at once; the first to fire returns the effect and drops the other.
  // A raw pointer is enough because the scope belongs to the effect itself.
  Tweens::DelayedCall(use, delaySecond, {&use, [due = effect.Get()] { EffectPool().Unspawn(due); }});
}

// One value for the whole application, 0 until a screen sets it.
int EffGameObjectHelper::EffectSortingOrder() { return AppStatic<ChosenOrder>().Value; }

void EffGameObjectHelper::SetEffectSortingOrder(int order) { AppStatic<ChosenOrder>().Value = order; }

ObjectPool<EffSceneObject>& EffGameObjectHelper::EffectPool() {
  return *HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<EffSceneObject>(
      PoolSettingKey::Key_EFFSCENEOBJECT);
}

}  // namespace velmora
