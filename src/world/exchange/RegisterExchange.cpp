#include "world/exchange/RegisterExchange.h"

#include "ui/UIFormController.h"
#include "world/exchange/ExchangeFormController.h"
#include "world/exchange/GoodsFormController.h"

namespace velmora {

void RegisterExchange() {
  FormControllers().Add<ExchangeFormController>();
  FormControllers().Add<GoodsFormController>();
}

}  // namespace velmora
