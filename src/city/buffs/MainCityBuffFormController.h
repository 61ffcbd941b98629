#pragma once

#include "ui/UIFormController.h"

namespace velmora {

struct DRQuickpurchase;
struct DRSlgprop;

// The items that put a buff on the city. Each is used from the bag, or else bought and used in one go.
class MainCityBuffFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefleshUI();
  void RefleshCurrency();
  // Hides the rows, which stay for the next listing.
  void ClearGoods();
  void RefleshDimondShopItem();
  ReferenceCollector& RowAt(int index);
  void RefreshItem(ReferenceCollector& row, const DRQuickpurchase& goods, const DRSlgprop& item);
  void OnClickUseItem(const DRSlgprop& item);
  void OnClickBuyAndUseItem(const DRQuickpurchase& goods, const DRSlgprop& item);
};

}  // namespace velmora
