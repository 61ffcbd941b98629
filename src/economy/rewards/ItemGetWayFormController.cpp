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
  RC().Get("WayItem")->SetActive(false);
  RC().Get<Button>("BtnClose")->OnClick.Add(this, &UGuiFormController::Close);
}

void ItemGetWayFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  for (const auto& row : m_WayRows) row->SetActive(false);
  const auto item = TableMgr::GetDataRow<DRSlgprop>(userData.GetOr(0));
  RC().Get("Item")->SetActive(static_cast<bool>(item));
  if (item) ShowProp(*item);
}

void ItemGetWayFormController::ShowProp(const DRSlgprop& item) {
  LoadProduces(item.ProduceId);
  LoadItem(item);
}

void ItemGetWayFormController::LoadProduces(int produceListId) {
  const auto ways = TableMgr::FindDataRow<DRSlgpropproducelist>(produceListId);
  if (!ways) return;
  size_t shown = 0;
  for (const int id : ways->OriginPlace) {
    const auto way = id > 0 ? TableMgr::GetDataRow<DRSlgpropproduce>(id) : nullptr;
    if (!way) continue;
    if (shown == m_WayRows.size()) m_WayRows.push_back(RC().Get("WayItem")->Clone(RC().Get("Content")));
    const auto row = m_WayRows[shown++];
    row->GetComponent<ReferenceCollector>()->Get<Text>("wayName")->SetText(way->OriginPlaceDes.Val());
    row->SetActive(true);
  }
}

void ItemGetWayFormController::LoadItem(const DRSlgprop& item) {
  RC().Get<Text>("ItemNameLab")->SetText(item.Name.Val());
  RC().Get<Text>("ItemDesLab")->SetText(item.Des.Val());
  Utility::SetSprite(RC().Get<Image>("ItemIcon"), AssetUtility::GetSlgPropIconAsset(item.Texture));
}

ItemGetWayFormController::Parameters ItemGetWayFormController::Sample() {
  // A crate of fish.
  return 1002;
}

}  // namespace velmora
