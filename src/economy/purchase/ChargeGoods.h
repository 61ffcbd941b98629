#pragma once

#include "ui/UIEntityBase.h"
#include "views/economy/ChargeGoods.h"

namespace velmora {

class CommonButton;
class Image;
class Text;
struct DRRechargetable;

// One diamond product of the recharge shop, with its price and the mark of a product not bought yet.
class ChargeGoods : public UIEntityBase {
 public:
  ChargeGoods() : UIEntityBase("ChargeGoods") {}

  void RefleshPayInfo();
  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& data) override;

 private:
  Ptr<const DRRechargetable> m_DR;
  ChargeGoodsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
