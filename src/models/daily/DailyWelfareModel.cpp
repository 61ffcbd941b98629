/*
 * Mirrors the sign-in calendar and its boxes, and lights the badge while a box can be opened.
 * NsInitSign replaces everything; NsSign and NsOpenSignBox each mark one entry as received. Each
 * handler updates the lists first, then recomputes the badge, then tells the screens.
 */
#include "models/daily/DailyWelfareModel.h"

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRSigntotle.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/RedDotModel.h"

namespace velmora {

void DailyWelfareModel::On(const Msg::NsInitSign& message) {
  Day = message.Day;
  Month = message.Month;
  CreateTicks = message.CreateTicks;
  Signs = message.Signs;
  SignBoxes = message.SignBox;
  // Depends on Day and Signs being set above. A calendar with no entry for today also counts as
  // signed.
  IsSignedToday =
      std::ranges::none_of(Signs, [this](const Msg::PbSign& sign) { return sign.Day == Day && !sign.Received; });
  SetRedPoint();
  EACalendarChange::Fire();
}

void DailyWelfareModel::On(const Msg::NsSign& message) {
  // An id that is not in the calendar changes no entry, but the badge and the boxes are still
  // refreshed below.
  if (const auto sign = FindIf(Signs, [&](const Msg::PbSign& each) { return each.Id == message.Id; })) {
    sign->Received = true;
    // A day made up is not today's sign-in.
    if (sign->Day == Day) IsSignedToday = true;
    EAWelfareStateChange::Fire(message.Id);
  }
  SetRedPoint();
  EABoxUpdate::Fire();
}

void DailyWelfareModel::On(const Msg::NsOpenSignBox& message) {
  const auto box = FindIf(SignBoxes, [&](const Msg::PbSignBox& each) { return each.Id == message.Id; });
  if (box) box->Received = true;
  SetRedPoint();
  EABoxUpdate::Fire();
}

void DailyWelfareModel::SetRedPoint() const {
  // Made-up days count too, as they are marked received like the others. With 7 received days, an
  // unopened box whose DayNum is 7 lights the badge and one with 8 does not; a box without a table
  // row never does.
  const auto signedDays = std::ranges::count_if(Signs, &Msg::PbSign::Received);
  const bool canOpenBox = std::ranges::any_of(SignBoxes, [signedDays](const Msg::PbSignBox& box) {
    const auto row = TableMgr::FindDataRow<DRSigntotle>(box.Id);
    return !box.Received && row && signedDays >= row->DayNum;
  });
  ModelManager::Get<RedDotModel>().SetRedDotNumLocal(Msg::ERedDotId::RedActivitySign, canOpenBox ? 1 : 0);
}

void DailyWelfareModel::NcSign(int id) { SendRequest(Msg::NcSign({.Id = id})); }

void DailyWelfareModel::NcSignSupplement(int id) { SendRequest(Msg::NcSignSupplement({.Id = id})); }

void DailyWelfareModel::OpenSignBox(int id) { SendRequest(Msg::NcOpenSignBox({.Id = id})); }

}  // namespace velmora
