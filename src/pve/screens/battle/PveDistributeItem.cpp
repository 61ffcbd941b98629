/*
 * Shows handed-out props on a panel, reveals them one at a time, then flies them to the hero's
 * slot and closes. SetDistributeItemInfo filters the items, fills the list with hidden rows and
 * starts a timer on Handle; the last reveal schedules FlyInBag, whose final landing calls CloseUI.
 * m_ItemIds and m_DisItems run in parallel, and m_Index is the next entry to reveal. Init has to
 * come first, because it binds the list and the panel.
 */
#include "pve/screens/battle/PveDistributeItem.h"

#include "base/Containers.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DREntity.h"
#include "dungeon/PveDefine.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "views/pve/PveBattle.h"

namespace velmora {

PveDistributeItem::DistributeItem::DistributeItem(ListCell& cell) : ListRow(cell) {
  PveBattleView::DistributeItemView::ItemObjView view;
  view.Bind(RC());
  m_ItemIcon = view.ItemIcon;
  m_EFF_baoxiang_glow = view.EFF_baoxiang_glow.Object();
}

void PveDistributeItem::DistributeItem::SetDistributeItemInfo(int itemId) {
  Object()->SetActive(false);
  // A finished flight leaves the object at scale 0, so a row that is filled again needs its size
  // back.
  Object()->SetLocalScale(1);
  EntityClientHelper::LoadSpriteByTableId(itemId, m_ItemIcon, true);
}

void PveDistributeItem::DistributeItem::SetShow() { Object()->SetActive(true); }

void PveDistributeItem::Init(const velmora::Handle<SceneObject>& panel, const velmora::Handle<SceneObject>& heroSlot) {
  m_Obj = panel;
  m_HeroTrans = heroSlot;
  PveBattleView::DistributeItemView view;
  view.Bind(*panel->GetComponent<ReferenceCollector>());
  m_DisItemList.Bind(view.ItemListObj.Object(), view.ItemObj.Object(), {this, &PveDistributeItem::FillItem});
  m_Obj->SetActive(false);
}

void PveDistributeItem::FillItem(DistributeItem& entry, int index) {
  entry.SetDistributeItemInfo(m_ItemIds.at(index));
  m_DisItems.at(index) = &entry;
}

void PveDistributeItem::SetDistributeItemInfo(const std::vector<pve::DistributeItemInfo>& items) {
  m_Index = 0;
  bool any = false;
  for (const auto& item : items) {
    const auto row = TableMgr::GetDataRow<DREntity>(item.itemTableId);
    // Entries without a table row and entities that are not props are left out; if nothing
    // remains, neither the panel nor the timer starts.
    if (!row || static_cast<pve::EntityType>(row->SubType) != pve::EntityType::Prop) continue;
    m_Obj->SetActive(true);
    m_ItemIds.push_back(item.itemTableId);
    any = true;
  }
  // Sized before Show because FillItem writes through at(), which throws on an index beyond the
  // end.
  m_DisItems.assign(m_ItemIds.size(), nullptr);
  m_DisItemList.Show(CountOf(m_ItemIds));
  if (any) GameCore::Timer().AddTask(kRevealSeconds, true, {this, &PveDistributeItem::Handle});
}

void PveDistributeItem::Handle() {
  // Tested before m_Index advances, so the tick that reveals the last entry also ends the
  // repetition. With three entries this holds at m_Index 2, and the flight is due 1.5 seconds
  // later.
  if (m_DisItems.size() == m_Index + 1) {
    GameCore::Timer().RemoveTask({this, &PveDistributeItem::Handle});
    GameCore::Timer().AddTask(kWaitBeforeFlight, false, {this, &PveDistributeItem::FlyInBag});
  }
  if (m_Index < m_DisItems.size()) {
    if (DistributeItem* entry = m_DisItems[m_Index]) entry->SetShow();
    ++m_Index;
  }
}

void PveDistributeItem::FlyInBag() {
  if (!m_HeroTrans) return CloseUI();
  const Vector3 hero = m_HeroTrans->Position();
  const size_t flying = m_DisItems.size();
  m_Landed = 0;
  for (const DistributeItem* entry : m_DisItems) {
    const auto object = entry ? entry->GetObj() : nullptr;
    if (!object) continue;
    // Dividing by a fixed speed makes the time follow the distance: 5 units take half a second, 20
    // units take two.
    const float seconds = glm::length(hero - object->Position()) / kSpeed;
    Tweens::Move(object, hero, seconds).OnComplete({this, [this, object, flying] {
                                                      if (object) object->SetLocalScale(0);
                                                      // Landings are counted against the number taken
                                                      // before the flights began, so entries from
                                                      // different distances may arrive in any order.
                                                      if (++m_Landed == flying) CloseUI();
                                                    }});
  }
}

void PveDistributeItem::CloseUI() {
  // Both tasks are removed so that closing midway leaves no reveal or flight to run on an emptied
  // panel.
  GameCore::Timer().RemoveTask({this, &PveDistributeItem::Handle});
  GameCore::Timer().RemoveTask({this, &PveDistributeItem::FlyInBag});
  if (m_Obj) m_Obj->SetActive(false);
  m_DisItemList.Clear();
  // These are plain pointers to list rows, so they are dropped together with the list.
  m_DisItems.clear();
  m_ItemIds.clear();
  m_Index = 0;
}

}  // namespace velmora
