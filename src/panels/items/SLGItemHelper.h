#pragma once

#include <cstdint>

#include "base/Delegate.h"
#include "data/rows/Forward.h"
#include "messages/Forward.h"

namespace velmora {

// The effects of items, as the table Attribute numbers them.
enum class ItemAttributeEnum {
  AddFish = 1001,
  AddWood = 1002,
  AddStone = 1003,
  AddIron = 1004,
  AddGoldCoin = 1006,
  FixedDiamondDesBuilding = 3007,
  WarShield = 8001,
};

struct ExchangeConst {
  // Units of goods in one cargo slot.
  static constexpr int CapacityCap = 10;
};

// Using and buying items. The answers arrive as changes of the bag, the currencies and the queues.
class SLGItemHelper {
 public:
  // `marchId` names the march or queue that the item acts on; 0 for none.
  static void UseItem2Server(int itemId, int64_t marchId, Msg::ESpeedUpTypeEnum speedUp, int num);
  static void QuickBuyItem(int quickId);
  static void QuickBuyResource(Msg::EMoneyType resourceType, int num);
  static void QuickBuyExp();
  static void QuickBuyPowerAction();

  // Runs `use`, unless the item is a shield that cannot be raised now or would replace one: then it asks first.
  static void OnClickUseItem(const DRSlgprop& item, const Action& use);

  // The value of the item's first effect of that kind, or 0.
  static int GetAttributeValue(const DRSlgprop& item, ItemAttributeEnum attribute);
  static int GetResValueByItemId(int itemId, Msg::EMoneyType resourceType);
  // Type 5 at level 3 is row 503.
  static int GetBuildingTableIdByLevel(Msg::EBuildingType buildingType, int level);
  static int GetPartIntensiveAttr(int partTableId, int intensiveLevel);
};

}  // namespace velmora
