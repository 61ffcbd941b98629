#include "pve/screens/battle/PveDistributeItem.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DREntity.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "pve/core/PveDefine.h"
#include "pve/screens/common/EntityClientHelper.h"

namespace velmora {

void PveDistributeItem::DistributeItem::Init(const velmora::Handle<SceneObject>& obj) {
  m_Obj = obj;
  const auto rc = obj->GetComponent<ReferenceCollector>();
  m_ItemIcon = rc ? rc->Get<Image>("ItemIcon") : nullptr;
  m_EFF_baoxiang_glow = rc ? rc->Get("EFF_baoxiang_glow") : nullptr;
  m_Obj->SetActive(false);
}

void PveDistributeItem::DistributeItem::SetDistributeItemInfo(int itemId) {
  EntityClientHelper::LoadSpriteByTableId(itemId, m_ItemIcon, true);
}

void PveDistributeItem::DistributeItem::SetShow() { m_Obj->SetActive(true); }

void PveDistributeItem::DistributeItem::CloseUI() {
  if (m_Obj) m_Obj->Destroy();
}

void PveDistributeItem::Init(const velmora::Handle<SceneObject>& panel, const velmora::Handle<SceneObject>& heroSlot) {
  m_Obj = panel;
  m_HeroTrans = heroSlot;
  auto& rc = *panel->GetComponent<ReferenceCollector>();
  m_ItemListObj = rc.Get("ItemListObj");
  m_ItemObj = rc.Get("ItemObj");
  m_ItemObj->SetActive(false);
  m_Obj->SetActive(false);
}

void PveDistributeItem::SetDistributeItemInfo(const std::vector<pve::DistributeItemInfo>& items) {
  m_Index = 0;
  bool any = false;
  for (const auto& item : items) {
    const auto row = TableMgr::GetDataRow<DREntity>(item.itemTableId);
    if (!row || static_cast<pve::EntityType>(row->SubType) != pve::EntityType::Prop) continue;
    m_Obj->SetActive(true);
    DistributeItem entry;
    entry.Init(m_ItemObj->Clone(m_ItemListObj));
    entry.SetDistributeItemInfo(item.itemTableId);
    m_DisItems.push_back(entry);
    any = true;
  }
  if (any) GameCore::Timer().AddTask(kRevealSeconds, true, {this, &PveDistributeItem::Handle});
}

void PveDistributeItem::Handle() {
  if (m_DisItems.size() == m_Index + 1) {
    GameCore::Timer().RemoveTask({this, &PveDistributeItem::Handle});
    GameCore::Timer().AddTask(kWaitBeforeFlight, false, {this, &PveDistributeItem::FlyInBag});
  }
  if (m_Index < m_DisItems.size()) m_DisItems[m_Index++].SetShow();
}

void PveDistributeItem::FlyInBag() {
  if (!m_HeroTrans) return CloseUI();
  const Vector3 hero = m_HeroTrans->Position();
  const size_t flying = m_DisItems.size();
  m_Landed = 0;
  for (const auto& entry : m_DisItems) {
    const auto object = entry.GetObj();
    if (!object) continue;
    const float seconds = glm::length(hero - object->Position()) / kSpeed;
    Tweens::Move(object, hero, seconds).OnComplete({this, [this, object, flying] {
                                                      if (object) object->SetLocalScale(0);
                                                      if (++m_Landed == flying) CloseUI();
                                                    }});
  }
}

void PveDistributeItem::CloseUI() {
  GameCore::Timer().RemoveTask({this, &PveDistributeItem::Handle});
  GameCore::Timer().RemoveTask({this, &PveDistributeItem::FlyInBag});
  if (m_Obj) m_Obj->SetActive(false);
  for (auto& entry : std::exchange(m_DisItems, {})) entry.CloseUI();
  m_Index = 0;
}

}  // namespace velmora
