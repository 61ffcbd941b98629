/*
 * Backs a pooled picture that is faded in and out by tweens on its canvas group. The constructor
 * prepares the view once, while OnSpawn and OnUnspawn switch it on and park it under the pool's
 * root between uses.
 */
#include "pve/screens/battle/EntityFlyInPve.h"

#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/HotfixMain.h"
#include "pve/screens/common/PvePoolManager.h"
#include "views/pve/PveFlyEntityInBattle.h"

namespace velmora {

EntityFlyInPve::EntityFlyInPve(Handle<SceneObject> view) : HotfixObjectBase(std::move(view)) {
  canvasGroup = Target->GetOrAddComponent<CanvasGroup>();
  // Anchors and pivot are both centred, so the picture's position is that of its middle, whatever
  // layout the template had.
  if (const auto rect = RectTransform::Of(*Target)) {
    rect->SetAnchors(Vector2(0.5f));
    rect->SetPivot(Vector2(0.5f));
    rect->SetSize(Vector2(kIconSize));
  }
  if (const auto rc = Target->GetComponent<ReferenceCollector>()) {
    PveFlyEntityInBattleView view;
    view.Bind(*rc);
    icon = view.Icon;
  }
}

void EntityFlyInPve::SetIcon(const Ref<Sprite>& picture) {
  if (icon) icon->SetSprite(picture);
}

Tween EntityFlyInPve::FadeIn() {
  canvasGroup->SetAlpha(0);
  return Tweens::Fade(Target, 1, kFadeSeconds).OnStart({this, [this] { Target->SetActive(true); }});
}

Tween EntityFlyInPve::FadeOut() { return Tweens::Fade(Target, 0, kFadeSeconds); }

void EntityFlyInPve::OnSpawn() {
  HotfixObjectBase::OnSpawn();
  if (Target) Target->SetActive(true);
}

void EntityFlyInPve::OnUnspawn() {
  HotfixObjectBase::OnUnspawn();
  if (!Target) return;
  // Running tweens are killed before the view is parked, or a fade could go on changing a picture
  // that is already back in the pool.
  Tweens::Kill(*Target);
  Target->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
  Target->SetActive(false);
}

ObjectPool<EntityFlyInPve>& PvePoolManager::GetEntityFlyInPvePool() {
  return GetPool<EntityFlyInPve>(PoolInPve::EntityFlyInPve);
}

}  // namespace velmora
