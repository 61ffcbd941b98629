/*
 * Carries one icon of the item fly-in from its dressing to its return to the pool. RefreshWith
 * gives it the picture of an entry, AddTicketEffect may hang a loaded effect on it, and OnUnspawn
 * undoes that and parks the object under the pool's root. What belongs to a single flight is tied
 * to m_WhileFlying, so ending that scope leaves the icon bare for its next use.
 */
#include "economy/rewards/PropEffectItem.h"

#include "core/framework/AssetUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "views/prefabs/economy/Effects/EFF_ChouJiangJuanHuoDe.h"

namespace velmora {

PropEffectItem::PropEffectItem(const Handle<SceneObject>& go) : HotfixObjectBase(go) {
  m_Keys.Bind(*go->GetComponent<ReferenceCollector>());
}

void PropEffectItem::RefreshWith(const ItemEffectVO& entry) {
  const bool isItem = entry.m_EffectType == ItemEffectType::ET_PropItem;
  m_Keys.PropBg.Object()->SetActive(isItem);
  Utility::ClearSprite(m_Keys.ValueEffectImage);
  // An item is drawn on Icon, anything else on ValueEffectImage, which was cleared so that an
  // earlier picture can't show beside an item.
  Utility::SetSprite(isItem ? m_Keys.Icon : m_Keys.ValueEffectImage, entry.m_EffectImagePath);
  // Or else it would draw a streak from where the last flight ended.
  m_Keys.EffectTrail->Clear();
}

void PropEffectItem::AddTicketEffect(const ItemEffectVO& entry) {
  // The caption is built before the load starts, since `entry` is only a reference and may be gone
  // when the prefab arrives.
  const auto attach = [this, caption = Localize("GitText1", entry.m_Name, entry.m_Num)](const Ref<Prefab>& prefab) {
    if (!Target) return;
    const auto effect = prefab->Instantiate(Target);
    EFFChouJiangJuanHuoDeView keys;
    keys.Bind(*effect->GetComponent<ReferenceCollector>());
    keys.Count->SetText(caption);
    Utility::UI::AttachChild(Target, effect);
    effect->SetAsFirstSibling();
    m_WhileFlying.Defer([effect] {
      if (effect) effect->Destroy();
    });
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath("EFF_ChouJiangJuanHuoDe"),
                                    {&m_WhileFlying, attach});
}

void PropEffectItem::OnUnspawn() {
  // This comes before the check of Target, so the scope ends even for an object that no longer
  // exists.
  m_WhileFlying.End();
  if (!Target) return;
  Target->SetActive(false);
  Target->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
}

}  // namespace velmora
