/*
 * Looks up the table row of a recharge id for the current store channel and returns that row's
 * Price as the product id.
 */
#include "data/ChargeUtil.h"

#include "base/AppStatic.h"
#include "data/LogManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRRechargetable.h"

namespace velmora {

ChargeUtil::EChargeChannel& ChargeUtil::ChargeChannel() {
  struct Store {
    EChargeChannel channel{};
  };
  return AppStatic<Store>().channel;
}

Ptr<const DRRechargetable> ChargeUtil::GetDRPrice(int chargeId) {
  for (const DRRechargetable& row : TableMgr::Rows<DRRechargetable>()) {
    // Id and channel must both match. The first such row is returned by address, so the table
    // keeps owning it.
    if (row.RechargeID == chargeId && EChargeChannel{row.ChannelType} == ChargeChannel()) return &row;
  }
  LogManager::GetLogger<ChargeUtil>().ErrorFormat("drCharge == null chargeId[{0}].", chargeId);
  return nullptr;
}

std::string ChargeUtil::GetProductId(int chargeId) {
  const auto row = GetDRPrice(chargeId);
  return row ? row->Price : std::string();
}

}  // namespace velmora
