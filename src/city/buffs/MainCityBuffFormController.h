#pragma once

#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/buildings/MainCityBuff.h"

namespace velmora {

struct DRQuickpurchase;
struct DRSlgprop;

// The items that put a buff on the city. Each is used from the bag, or else bought and used in one go.
class MainCityBuffFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  struct Listed {
    const DRQuickpurchase* Goods;
    const DRSlgprop* Item;
  };

  void RefleshUI();
  void RefleshCurrency();
  void RefleshDimondShopItem();
  void RefreshItem(ListCell& row, int index);
  void OnClickUseItem(const DRSlgprop& item);
  void OnClickBuyAndUseItem(const DRQuickpurchase& goods, const DRSlgprop& item);

  ShortList<> m_List;
  std::vector<Listed> m_Goods;
  MainCityBuffView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
