/*
 * Adds the controllers of the trade king's screens, and of the tutorial's fight result, to the
 * form registry.
 */
#include "world/tradeking/RegisterTradeKing.h"

#include "ui/UIFormController.h"
#include "world/tradeking/UIGuideMonsterFightResultFormController.h"
#include "world/tradeking/UITradeKingBossFormController.h"
#include "world/tradeking/UITradeKingFightFormController.h"
#include "world/tradeking/UITradeKingFightResultFormController.h"
#include "world/tradeking/UITradeKingMainFormController.h"
#include "world/tradeking/UITradeKingRuleFormController.h"

namespace velmora {

// Each controller is named only as a template argument, so a new screen needs its header included
// above as well as its line here.
void RegisterTradeKing() {
  FormControllers().Add<UITradeKingMainFormController>();
  FormControllers().Add<UITradeKingRuleFormController>();
  FormControllers().Add<UITradeKingBossFormController>();
  FormControllers().Add<UITradeKingFightFormController>();
  FormControllers().Add<UITradeKingFightResultFormController>();
  FormControllers().Add<UIGuideMonsterFightResultFormController>();
}

}  // namespace velmora
