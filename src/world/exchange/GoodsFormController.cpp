/*
 * Fills a page about one trade good. OnInit binds the view once and gives both buttons the same
 * Close handler. Each OnOpen then takes the good from the open parameters and writes its picture
 * and texts, so nothing about a good is kept between openings.
 */
#include "world/exchange/GoodsFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"

namespace velmora {

GoodsFormController::Parameters GoodsFormController::Sample() { return {NpcExchangeGoodsManager::AllGoods().at(0)}; }

void GoodsFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.Confirm->OnClick.Add(this, &Self::Close);
}

void GoodsFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Opened without a good, the form closes before it writes to an element.
  if (!parameters) return Close();
  const NpcExchangeGoods& goods = parameters->Goods;
  Utility::SetSprite(m_View.Avatar, AssetUtility::GetNpcExchangeIcon(goods.Avatar));
  m_View.Name->SetText(goods.Name);
  m_View.City->SetText(CityManager::CityName(goods.HomeCity));
  m_View.Description->SetText(goods.Description);
  m_View.Price->SetText(std::to_string(goods.SellPrice));
}

}  // namespace velmora
