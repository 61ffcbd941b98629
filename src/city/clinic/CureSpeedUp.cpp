/*
 * Feeds the common speed-up dialog from the running cure and sends the request that finishes that
 * cure at once. The dialog gets its times, price and timer id when it opens, while the finishing
 * function goes in as a callback.
 */
#include "city/clinic/CureSpeedUp.h"

#include "core/services/localization/Localize.h"
#include "data/TableConst.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "messages/Soldier.h"
#include "models/ModelManager.h"
#include "models/city/UserSoldier.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Speedup.h"

namespace velmora {

void OpenCureSpeedUp() {
  const auto& cure = ModelManager::Get<UserSoldier>().Cure;
  UIExtension::OpenUIForm(UIFormId::SpeedUpCommon,
                          SpeedUpParameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuCureSoldier,
                                            .Title = Localize("CureSpeedUp"),
                                            .DiaMondPrice = GetIntConst(TableConst::SpeedUpDiamonds),
                                            .RemainingTime = cure.RemainSecond(),
                                            .TotalTime = cure.TotalSecond(),
                                            .MarchId = cure.TimerId,
                                            .OnClickSpeedUp = &FinishCureImmediately,
                                            .SpeedUpName = Localize("SpeedUpUiDisplay_4")});
}

void FinishCureImmediately() {
  // Read from the model again on the call, not taken from the parameters the dialog was opened
  // with, so the request names the timer that the model holds now.
  const int64_t timerId = ModelManager::Get<UserSoldier>().Cure.TimerId;
  UserSoldier::NcCureCompleteImmediately(timerId);
}

}  // namespace velmora
