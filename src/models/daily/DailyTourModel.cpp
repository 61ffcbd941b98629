/*
 * Holds the day's list of ports and picks the first unreached one as the target. A new list
 * replaces the old one whole, while UpdateProgress only changes leg times; both then call
 * GetCurrentCity to choose the target again. The texts for the screens are built from that target
 * and from the number of ports that the server listed.
 */
#include "models/daily/DailyTourModel.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "messages/Daily.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/RedDotModel.h"

namespace velmora {

void DailyTourModel::On(const Msg::NsDailyTourCity& message) {
  StartTimeCurrentDay = message.StartTime;
  CompleteTimeCurrentDay = message.CompleteTime;
  // Set before the loop, which compares each port's Index with it to mark the last one.
  TourCityNum = GetIntConst(TableConst::DailyTourCities);
  m_TourCtiy.clear();
  // Taken from the message, not from the kept list: of 14 ports 12 are kept, yet the progress
  // still counts out of 14.
  m_ListedPorts = CountOf(message.Citys);
  for (const Msg::PbDailyTourCity& city : message.Citys) {
    if (CountOf(m_TourCtiy) == kMostPorts) {
      Log::Warning("NsDailyTourCity lists {0} ports of the {1} that the tour keeps; the rest are dropped.",
                   m_ListedPorts, kMostPorts);
      break;
    }
    m_TourCtiy.push_back(MakeRef<TourCity>(city.Index, city.CityId, city.Index + 1 == TourCityNum, city.UseTime));
  }
  GetCurrentCity();
  EARefreshTourCityUI::Fire();
}

void DailyTourModel::On(const Msg::NsGetDailyTourGiftPerDaySucc& message) {
  // Only a Succ of 0 raises the gift; other values are ignored.
  if (message.Succ == 0) EAArrivalGift::FireNow(message.CityId);
}

void DailyTourModel::GetCurrentCity() {
  const auto next =
      FindIf(m_TourCtiy, [](const Ref<TourCity>& city) { return city->UserTime == TourCity::kNotReached; });
  // The old target is held here after the list has been rebuilt, so its Index can still be
  // compared. A list sent again with the target still at index 3 leaves the badge alone; a move to
  // index 4, or a target where there was none, sets it.
  const Ref<TourCity> previous = std::exchange(CurrentTargetCity, next ? *next : nullptr);
  if (!CurrentTargetCity) return;

  CurrentTargetCity->State = TourCity::kTarget;
  if (!previous || previous->Index != CurrentTargetCity->Index) {
    ModelManager::Get<RedDotModel>().SetRedDotNumLocal(Msg::ERedDotId::RedActivityDailyTour, 1);
  }
}

void DailyTourModel::UpdateProgress(const std::vector<Msg::PbDailyTourCity>& cityTime) {
  for (const Msg::PbDailyTourCity& leg : cityTime) {
    // Ids that are not in the kept list are skipped.
    if (const auto city = FindCity(leg.CityId)) city->UserTime = leg.UseTime;
  }
  GetCurrentCity();
}

Ref<TourCity> DailyTourModel::FindCity(int cityId) const {
  const auto city = FindIf(m_TourCtiy, [cityId](const Ref<TourCity>& each) { return each->CityId == cityId; });
  return city ? *city : nullptr;
}

int DailyTourModel::GetNextNpcCityId(int npccityId) const {
  const auto city = FindCity(npccityId);
  // Index serves as the position in the list, so the two must match. For the last kept port, index
  // 11 of 12, position 12 does not exist and the result is 0.
  return city && IsValidIndex(m_TourCtiy, city->Index + 1) ? m_TourCtiy[city->Index + 1]->CityId : 0;
}

Markup DailyTourModel::GetStartCityNameStr() const {
  const auto row = TableMgr::FindDataRow<DRNpccity>(GetDailyTourFirstCity());
  return Localize("CityAwarText11", row && !row->Name.Empty() ? Markup::OfGame(row->Name) : Markup());
}

Markup DailyTourModel::GetCurrentCityProgress() const {
  if (!CurrentTargetCity) return Localize("CityAwarText17");
  // Index counts from 0, so it equals the number of ports before the target: with the target at
  // index 3 of 10 the text reads 3/10.
  const Markup reached = Format("<color=#00ff00>{0}</color>"_markup, CurrentTargetCity->Index);
  return Localize("CityAwarText12", Format("{0}/{1}"_markup, reached, m_ListedPorts));
}

void DailyTourModel::NcDailyTourFirstOpen() { SendRequest(Msg::NcDailyTourFirstOpen()); }

void DailyTourModel::NcGetDailyTourCity() { SendRequest(Msg::NcGetDailyTourCity()); }

void DailyTourModel::NcGetDailyTourGiftPerDay() { SendRequest(Msg::NcGetDailyTourGiftPerDay()); }

}  // namespace velmora
