#pragma once

#include <vector>

#include "ui/UIFormController.h"
#include "views/economy/ChargeShop.h"

namespace velmora {

class ChargeGoods;
class CommonButton;
class Text;

// The diamonds for sale on this device's store, and the player's own.
class ChargeShopFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void RefleshUI();

 private:
  using Self = ChargeShopFormController;

  void OnAddGoods(ChargeGoods& entity);
  void OnCurrencyChange();
  void OnPayInfoChange();
  void ClearGoods();

  std::vector<Ref<ChargeGoods>> m_ChargeGoods;
  // The cells asked for by the current listing.
  Scope m_Listing;
  ChargeShopView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
