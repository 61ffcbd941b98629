#include "pve/screens/flow/SpoilsInfo.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void SpoilsAttrItem::SetSpoilsItemAttr(const SpoilsAttr& attr) {
  m_Attr = attr;
  const bool isHero = attr.ItemType == kHeroPatch;
  const auto rc = m_View->GetOrAddComponent<ReferenceCollector>();
  rc->Get("Hero")->SetActive(isHero);
  rc->Get("Item")->SetActive(!isHero);
  SetSpoilsItemIconShow(isHero);
  SetSpoilsItemFrameShow(isHero);
  SetSpoilsItemCountShow(isHero);
}

void SpoilsAttrItem::SetSpoilsItemIconShow(bool isHero) {
  const auto rc = m_View->GetOrAddComponent<ReferenceCollector>();
  Utility::SetSprite(rc->Get<Image>(isHero ? "HeroIcon" : "ItemIcon"),
                     AssetUtility::GetSlgPropIconAsset(m_Attr.IconName), true, false);
}

void SpoilsAttrItem::SetSpoilsItemFrameShow(bool isHero) {
  const auto rc = m_View->GetOrAddComponent<ReferenceCollector>();
  const std::string frame = Format(isHero ? "Bg_CommonUI_HeroQualityBg{0}" : "Bg_CommonUI_QualityBg{0}", m_Attr.Grade);
  Utility::SetSprite(rc->Get<Image>(isHero ? "HeroFrame" : "ItemFrame"), AssetUtility::GetANewUiAsset(frame));
}

void SpoilsAttrItem::SetSpoilsItemCountShow(bool isHero) {
  const auto rc = m_View->GetOrAddComponent<ReferenceCollector>();
  rc->Get<Text>(isHero ? "HeroCount" : "ItemCount")->SetText(Format("{0}", m_Attr.ItemCount));
}

void SpoilsInfo::SetSpoilsItemInfo(const OrderedMap<int, int>& items, const Handle<SceneObject>& container) {
  m_Obj = container;
  ShowSpoilsItem(items);
}

// The cells are copied at once, so none can arrive after the display has been emptied or filled again.
void SpoilsInfo::ShowSpoilsItem(const OrderedMap<int, int>& items) {
  RemoveAllSpoilsObj();
  for (const auto& [id, count] : items) {
    const auto row = TableMgr::GetDataRow<DRSlgprop>(id);
    if (!row) continue;
    if (!Contains(m_SpoilsShowIdList, row->Id)) m_SpoilsShowIdList.push_back(row->Id);
    m_SpoilsItemCountDic.try_emplace(row->Id, count);
  }
  if (!m_Template || !m_Obj) return;
  for (const int id : m_SpoilsShowIdList) {
    const auto row = TableMgr::GetDataRow<DRSlgprop>(id);
    if (!row) break;
    const auto cell = m_Template->Clone(m_Obj);
    cell->SetActive(true);
    cell->SetLocalScale(Vector3(1));
    m_SpoilsObjList.push_back(cell);
    SpoilsAttrItem item;
    item.Init(cell);
    item.SetSpoilsItemAttr(
        {.Grade = row->Grade, .IconName = row->Texture, .ItemCount = m_SpoilsItemCountDic[id], .ItemType = row->Type});
  }
}

void SpoilsInfo::RemoveAllSpoilsObj() {
  for (const auto& cell : m_SpoilsObjList) {
    if (cell) cell->Destroy();
  }
  m_SpoilsObjList.clear();
  m_SpoilsShowIdList.clear();
  m_SpoilsItemCountDic.clear();
}

}  // namespace velmora
