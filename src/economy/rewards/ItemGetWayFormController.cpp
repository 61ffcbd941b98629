/*
 * Shows an item with its name, text and icon, and lists the places it comes from. OnOpen looks up
 * the item by the id it was opened with, LoadProduces collects the sources in m_Ways, and the row
 * list then asks FillWay for each index.
 */
#include "economy/rewards/ItemGetWayFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSlgpropproduce.h"
#include "data/rows/DRSlgpropproducelist.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void ItemGetWayFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_WayRows.Bind(m_View.Content.Object(), m_View.WayItem.Object(), {this, &ItemGetWayFormController::FillWay});
  m_View.BtnClose->OnClick.Add(this, &UGuiFormController::Close);
}

void ItemGetWayFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Cleared before any early exit, so sources of the previous item never remain.
  m_Ways.clear();
  const auto itemId = OpenedWith<Parameters>(userData);
  if (!itemId) return Close();
  const auto item = TableMgr::GetDataRow<DRSlgprop>(*itemId);
  m_View.Item.Object()->SetActive(static_cast<bool>(item));
  if (item) ShowProp(*item);
  // Runs after ShowProp, which fills m_Ways. An unknown item leaves it empty and shows no rows.
  m_WayRows.Show(static_cast<int>(m_Ways.size()));
}

void ItemGetWayFormController::ShowProp(const DRSlgprop& item) {
  LoadProduces(item.ProduceId);
  LoadItem(item);
}

void ItemGetWayFormController::LoadProduces(int produceListId) {
  const auto ways = TableMgr::FindDataRow<DRSlgpropproducelist>(produceListId);
  // An item without a source list is accepted and still shows its name and icon.
  if (!ways) return;
  for (const int id : ways->OriginPlace) {
    // Ids of 0 or below and ids without a row are left out. From 3, 0, 7 the list gets two
    // entries, at indices 0 and 1, if both rows exist.
    if (const auto way = id > 0 ? TableMgr::GetDataRow<DRSlgpropproduce>(id) : nullptr) m_Ways.push_back(way);
  }
}

void ItemGetWayFormController::FillWay(WayRow& row, int index) {
  row.Keys.wayName->SetText(m_Ways.at(index)->OriginPlaceDes);
}

void ItemGetWayFormController::LoadItem(const DRSlgprop& item) {
  m_View.ItemNameLab->SetText(item.Name);
  m_View.ItemDesLab->SetText(item.Des);
  Utility::SetSprite(m_View.ItemIcon, AssetUtility::GetSlgPropIconAsset(item.Texture));
}

ItemGetWayFormController::Parameters ItemGetWayFormController::Sample() {
  // A crate of fish.
  return 1002;
}

}  // namespace velmora
