#pragma once

#include <string>

#include "base/Ref.h"

namespace velmora {

struct DRRechargetable;

// Finds what a recharge id stands for in the store of this device.
class ChargeUtil {
 public:
  enum class EChargeChannel { ECC_Android = 1, ECC_iOS };

  // 0 until the platform's SDK has set it.
  static EChargeChannel& ChargeChannel();

  // These log an error when this store has no such row.
  static Ptr<const DRRechargetable> GetDRPrice(int chargeId);
  static std::string GetProductId(int chargeId);
};

}  // namespace velmora
