/*
 * Shows one trade good with its picture, home city, price and description, and below it the
 * player's trade routes. OnOpen takes the good from the opening data and fills the labels, then
 * ShowTradeRoutes fills the fixed route places from NpcExchangeGoodsManager. City names come from
 * the inventory form's CityName, which gives an empty text for an unknown city.
 */
#include "heroes/admiral/AdmiralInventoryInfoFormController.h"

#include <array>

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/admiral/AdmiralInventoryFormController.h"
#include "models/explore/NpcExchangeGoodsManager.h"

namespace velmora {

AdmiralInventoryInfoFormController::Parameters AdmiralInventoryInfoFormController::Sample() {
  const auto rows = TableMgr::Rows<DRNpcexchangeitem>();
  if (rows.empty()) {
    // Without a good to show, the form opens with the blanks of an empty row.
    Log::Error("AdmiralInventoryInfo has no sample: the table of trade goods is empty.");
    return NpcExchangeGoods(DRNpcexchangeitem{}, 0, 0);
  }
  // The manager's own entry for the first row is preferred; only if it has none is a good built
  // from the bare row with zeros for the other two values.
  if (const auto goods = NpcExchangeGoodsManager::FindGoods(rows[0].Id)) return *goods;
  return NpcExchangeGoods(rows[0], 0, 0);
}

void AdmiralInventoryInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &AdmiralInventoryInfoFormController::Close);
  m_View.Mask->OnClick.Add(this, &AdmiralInventoryInfoFormController::Close);
}

void AdmiralInventoryInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto opened = OpenedWith<Parameters>(userData);
  if (!opened) return;
  const Parameters& goods = *opened;
  Utility::SetSprite(m_View.Icon, AssetUtility::GetNpcExchangeIcon(goods.Avatar));
  m_View.Name->SetText(goods.Name);
  m_View.City->SetText(
      Localize("ui.admiral.store.from_city", AdmiralInventoryFormController::CityName(goods.HomeCity)));
  m_View.Price->SetText(Format("{0}", goods.SellPrice));
  m_View.Description->SetText(goods.Description);
  ShowTradeRoutes();
}

// Every route of the player, whatever good it carries.
void AdmiralInventoryInfoFormController::ShowTradeRoutes() {
  const auto& routes = NpcExchangeGoodsManager::TradeRoutes();
  // The loop below indexes the template's places up to kRoutes, so a template with another number
  // of places must fail to compile rather than be read past its end or left partly unfilled.
  static_assert(std::tuple_size_v<decltype(m_View.TradeRoute)> == kRoutes);
  for (int i = 0; i < kRoutes; ++i) {
    const AdmiralInventoryRouteView& place = m_View.TradeRoute[i].Keys;
    // With two routes, places 0 and 1 show their info and place 2 shows its blank. A fourth route
    // would have no place and is left out.
    const bool shown = i < static_cast<int>(routes.size());
    // The two halves of a place are always set to opposite states, so the result does not depend
    // on what was visible before.
    place.NonInfo.Object()->SetActive(!shown);
    place.Info->SetActive(shown);
    if (!shown) continue;
    const auto goods = NpcExchangeGoodsManager::FindGoods(routes[i].GoodsId);
    // The starting city is known only through the good, so it is blank when the good is not found;
    // the destination and the benefit come from the route itself.
    place.FromCity->SetText(goods ? AdmiralInventoryFormController::CityName(goods->HomeCity) : "");
    place.ToCity->SetText(AdmiralInventoryFormController::CityName(routes[i].CityId));
    place.Benefit->SetText(Format("{0}", routes[i].Benefit));
  }
}

}  // namespace velmora
