/*
 * Draws one port of the route from its state and its table row, and passes clicks on. The
 * constructor keeps the template's elements, Refresh fills them, and a click calls the action with
 * this item, whose CityVO tells the receiver which port it is.
 */
#include "world/tradeking/TradeCityItem.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/TradeKing.h"
#include "views/world/UITradeKingMain.h"

namespace velmora {

TradeCityItem::TradeCityItem(Handle<SceneObject> root) : m_Root(std::move(root)) {
  auto& rc = *m_Root->GetComponent<ReferenceCollector>();
  rc.Refresh();
  UITradeKingMainView::CityTemplateView view;
  view.Bind(rc);
  view.CityTemplate->OnClick.Add(this, &TradeCityItem::OnCityClicked);
  m_CityImage = view.CityImage;
  m_CityNameImage = view.CityNameImage.Get<CommonImage>();
  m_FightSucc = view.FightSucc.Object();
  m_FleetPostion = view.FleetPostion.Object();
  m_CityNameText = view.CityNameText;
}

void TradeCityItem::Refresh(const TradeCityVO& cityVo, bool /*withAnimation*/) {
  // Stored before the lookup, so a click reports the new port even when its row is missing.
  CityVO = cityVo;
  const auto row = TableMgr::FindDataRow<DRNpccity>(cityVo.CityId);
  if (!row) return Log::Error("Missing key values in table <<DRNpccity>> ! key = {0}", cityVo.CityId);
  Utility::SetSprite(m_CityImage, AssetUtility::GetTradeKingCityIcon(row->TradeIcon), true, true);
  m_CityNameText->SetText(row->Name);
  using State = Msg::ETradeCityState;
  // Depends on the enum's order: a state placed after Esreach counts as beaten. At Esreach itself
  // only the fleet's mark shows.
  m_FightSucc->SetActive(cityVo.CityState > State::Esreach);
  m_FleetPostion->SetActive(cityVo.CityState == State::Esreach || cityVo.CityState == State::EsfightSucc);
  const bool unreached = cityVo.CityState == State::EsunReach;
  for (const auto& image : {m_CityImage, m_CityNameImage})
    unreached ? Utility::ToGray(image) : Utility::ToNormal(image);
}

void TradeCityItem::OnCityClicked() {
  // Until an action is set, a click does nothing.
  if (ClickAction) ClickAction(*this);
}

}  // namespace velmora
