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
  RC().Get<Button>("Close")->OnClick.Add(this, &Self::Close);
  RC().Get<Button>("Confirm")->OnClick.Add(this, &Self::Close);
}

void GoodsFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  const NpcExchangeGoods& goods = parameters->Goods;
  Utility::SetSprite(RC().Get<Image>("Avatar"), AssetUtility::GetNpcExchangeIcon(goods.Avatar));
  RC().Get<Text>("Name")->SetText(goods.Name);
  RC().Get<Text>("City")->SetText(CityManager::CityName(goods.HomeCity));
  RC().Get<Text>("Description")->SetText(goods.Description);
  RC().Get<Text>("Price")->SetText(std::to_string(goods.SellPrice));
}

}  // namespace velmora
