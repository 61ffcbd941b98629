/*
 * Fills a row of cells with the spoils of a run. SpoilsInfo turns the id-to-count map into an
 * ordered id list and a count lookup, then the short list calls back for each cell by index. Each
 * SpoilsAttrItem picks its hero or its item elements and draws the icon, frame and count there.
 */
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

SpoilsAttrItem::SpoilsAttrItem(ListCell& cell) : ListRow(cell) {
  Object()->GetOrAddComponent<ReferenceCollector>();
  Object()->SetLocalScale(Vector3(1));
  m_View.Bind(RC());
}

void SpoilsAttrItem::SetSpoilsItemAttr(const SpoilsAttr& attr) {
  // Stored first, because the three setters below read m_Attr rather than take the values.
  m_Attr = attr;
  const bool isHero = attr.ItemType == kHeroPatch;
  m_View.Hero->SetActive(isHero);
  m_View.Item->SetActive(!isHero);
  SetSpoilsItemIconShow(isHero);
  SetSpoilsItemFrameShow(isHero);
  SetSpoilsItemCountShow(isHero);
}

void SpoilsAttrItem::SetSpoilsItemIconShow(bool isHero) {
  Utility::SetSprite(isHero ? m_View.HeroIcon : m_View.ItemIcon, AssetUtility::GetSlgPropIconAsset(m_Attr.IconName),
                     true, false);
}

void SpoilsAttrItem::SetSpoilsItemFrameShow(bool isHero) {
  // The grade completes the asset name: a hero's token of grade 3 uses Bg_CommonUI_HeroQualityBg3.
  const std::string frame = Format(isHero ? "Bg_CommonUI_HeroQualityBg{0}" : "Bg_CommonUI_QualityBg{0}", m_Attr.Grade);
  Utility::SetSprite(isHero ? m_View.HeroFrame : m_View.ItemFrame, AssetUtility::GetANewUiAsset(frame));
}

void SpoilsAttrItem::SetSpoilsItemCountShow(bool isHero) {
  (isHero ? m_View.HeroCount : m_View.ItemCount)->SetText(Format("{0}", m_Attr.ItemCount));
}

void SpoilsInfo::SetSpoilsItemInfo(const OrderedMap<int, int>& items, const Handle<SceneObject>& container) {
  // The list is bound again only when the container differs from the last one, so m_Obj may be
  // updated only after this test.
  if (container && m_Template && container != m_Obj) {
    m_SpoilsObjList.Bind(container, m_Template, {this, &SpoilsInfo::FillSpoilsItem});
  }
  m_Obj = container;
  ShowSpoilsItem(items);
}

void SpoilsInfo::ShowSpoilsItem(const OrderedMap<int, int>& items) {
  RemoveAllSpoilsObj();
  for (const auto& [id, count] : items) {
    const auto row = TableMgr::GetDataRow<DRSlgprop>(id);
    // An id without a table row gets no cell, so the row can be shorter than the map.
    if (!row) continue;
    if (!Contains(m_SpoilsShowIdList, row->Id)) m_SpoilsShowIdList.push_back(row->Id);
    m_SpoilsItemCountDic.try_emplace(row->Id, count);
  }
  if (!m_Template || !m_Obj) return;
  // Comes last, since FillSpoilsItem looks up the id list and the counts.
  m_SpoilsObjList.Show(CountOf(m_SpoilsShowIdList));
}

void SpoilsInfo::FillSpoilsItem(SpoilsAttrItem& item, int index) {
  const int id = m_SpoilsShowIdList.at(index);
  const auto row = TableMgr::GetDataRow<DRSlgprop>(id);
  if (!row) return;
  item.SetSpoilsItemAttr(
      {.Grade = row->Grade, .IconName = row->Texture, .ItemCount = m_SpoilsItemCountDic[id], .ItemType = row->Type});
}

void SpoilsInfo::RemoveAllSpoilsObj() {
  m_SpoilsObjList.Clear();
  m_SpoilsShowIdList.clear();
  m_SpoilsItemCountDic.clear();
}

}  // namespace velmora
