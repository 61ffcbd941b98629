#include "world/tradeking/RegisterTradeKing.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterTradeKing() {}

}  // namespace velmora
