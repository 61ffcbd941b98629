/*
 * Lists the ports nearest to a cell, each with a distance and an arrow, and moves the chart to the
 * one tapped. SetData stores the cell and requests one item per port; OnCreateItem then places
 * each item and turns its arrow, using the stored cell. Both the arrow and the tap look the port
 * up again in the DRNpccity table by the id the item carries.
 */
#include "world/npccity/NpcCityRecommendFormController.h"

#include <cmath>

#include "core/services/localization/Localize.h"
#include "core/world/events/SceneEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "views/world/NpcCityItem.h"
#include "world/popup/GridPopupFormController.h"

namespace velmora {

void NpcCityRecommendFormController::NpcCityDisplay::CollectUI() {
  NpcCityItemView view;
  view.Bind(*m_Refs);
  Take(view);
}

void NpcCityRecommendFormController::NpcCityDisplay::SetIconRotation(const Quaternion& rotation) {
  // The arrow is switched on only together with its direction, so an item that never gets one is
  // not shown an arrow from here.
  if (!m_Icon) return;
  m_Icon->Object().SetActive(true);
  m_Icon->Object().SetLocalRotation(rotation);
}

void NpcCityRecommendFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void NpcCityRecommendFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto position = OpenedWith<Parameters>(userData);
  if (!position) return Close();
  const auto [x, y] = *position;
  SetData(x, y);
}

// The same ports as the cell pop-up offers for the cell; every one is listed, with or without its arrow.
void NpcCityRecommendFormController::SetData(int x, int y) {
  // Stored before the items are requested, because OnCreateItem measures each arrow from it.
  m_Position = {static_cast<float>(x), static_cast<float>(y), 0};
  for (const auto& city : GridPopupFormController::GetNearestThreeCity({x, y})) {
    DisplayParam param{.Id = city.id,
                       .Name = city.name,
                       .Value = Localize("DistanceNauticalMile", static_cast<int>(std::sqrt(city.distance))),
                       .Callback = {this, &Self::OnClickItem}};
    UIEntityBase::Pop<NpcCityDisplay>(WhileOpen(), param, {this, &Self::OnCreateItem});
  }
}

void NpcCityRecommendFormController::OnCreateItem(NpcCityDisplay& item) {
  item.SetParent(m_View.ItemList.Object());
  // The item already has its place in the list, so a port without a table row only goes without
  // its arrow.
  const auto row = item.Param ? TableMgr::FindDataRow<DRNpccity>(static_cast<int>(item.Param->Id)) : nullptr;
  if (!row) return;
  const Vector3 toCity = Vector3(static_cast<float>(row->Longitude), static_cast<float>(row->Latitude), 0) - m_Position;
  // The rotation is measured from pointing right. From cell (478, 327), a port at (488, 327) needs
  // no turn and one at (478, 337) a quarter turn.
  item.SetIconRotation(FromToRotation(kRight, toCity));
}

void NpcCityRecommendFormController::OnClickItem(ItemDisplay& item) {
  const auto row = item.Param ? TableMgr::FindDataRow<DRNpccity>(static_cast<int>(item.Param->Id)) : nullptr;
  if (!row) return;
  EAEnterWorldWithPos::Fire(Vector2Int{row->Longitude, row->Latitude});
  Close();
}

}  // namespace velmora
