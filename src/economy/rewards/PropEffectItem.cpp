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

namespace velmora {

PropEffectItem::PropEffectItem(const Handle<SceneObject>& go)
    : HotfixObjectBase(go), m_Rc(go->GetComponent<ReferenceCollector>()) {}

void PropEffectItem::RefreshWith(const ItemEffectVO& entry) {
  const bool isItem = entry.m_EffectType == ItemEffectType::ET_PropItem;
  m_Rc->Get("PropBg")->SetActive(isItem);
  Utility::ClearSprite(m_Rc->Get<Image>("ValueEffectImage"));
  Utility::SetSprite(m_Rc->Get<Image>(isItem ? "Icon" : "ValueEffectImage"), entry.m_EffectImagePath);
  // Or else it would draw a streak from where the last flight ended.
  m_Rc->Get<TrailRenderer>("EffectTrail")->Clear();
}

void PropEffectItem::AddTicketEffect(const ItemEffectVO& entry) {
  const auto attach = [this, caption = Localize("GitText1", entry.m_Name, entry.m_Num)](const Ref<Prefab>& prefab) {
    if (!Target) return;
    const auto effect = prefab->Instantiate(Target);
    effect->GetComponent<ReferenceCollector>()->Get<Text>("Count")->SetText(caption);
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
  m_WhileFlying.End();
  if (!Target) return;
  Target->SetActive(false);
  Target->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
}

}  // namespace velmora
