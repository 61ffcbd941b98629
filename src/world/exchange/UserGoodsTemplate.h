#pragma once

#include <functional>

#include "base/Enum.h"
#include "base/Trackable.h"
#include "models/explore/NpcExchangeGoods.h"

namespace velmora {

class SceneObject;

VELMORA_ENUM(EExchangeTabType, EInvalid, EBuy, ESell);

// Opens the form that describes a trade good.
struct OpenGoodsFormControllerEvent {
  NpcExchangeGoods Goods;
};

// One cell of the player's hold on the exchange screen.
class UserGoodsTemplate : public Trackable {
 public:
  using ClickHandler = std::function<void(int goodsId, int amount, UserGoodsTemplate& cell)>;

  UserGoodsTemplate(Handle<SceneObject> root, ClickHandler callback);

  void Init(bool showSelect, Ptr<const NpcExchangeGoods> goods, int amount, int cityId, EExchangeTabType tab);
  // These move goods from the cell to the sale, and back. Each returns what it could not move.
  int SellGoods(int amount);
  int SellRecall(int amount);

  void SetRootActive(bool active) const;
  void SetSelectActive(bool active) const;

  Ptr<const NpcExchangeGoods> Goods;
  int GoodsAmount = 0;
  int CityId = 0;

 private:
  void OnClick();
  void ShowDetail();
  void Fill(bool showsPrice) const;
  void SetText(std::string_view key, const std::string& text) const;
  Handle<SceneObject> Element(std::string_view key) const;

  Handle<SceneObject> m_Root;
  ClickHandler m_Callback;
};

}  // namespace velmora
