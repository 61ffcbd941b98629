#pragma once

#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "models/ServerModel.h"

namespace velmora {

// One port of the daily tour.
struct TourCity {
  static constexpr int kReached = 1;
  static constexpr int kTarget = 2;
  static constexpr int kAhead = 3;
  static constexpr int64_t kNotReached = -1;

  TourCity(int index, int cityId, bool isLast, int64_t useTime)
      : Index(index),
        CityId(cityId),
        IsFirstCity(index == 0),
        IsLastCity(isLast),
        UserTime(useTime),
        State(useTime == kNotReached ? kAhead : kReached) {}

  int Index;
  // A row of Npccity.
  int CityId;
  bool IsFirstCity;
  bool IsLastCity;
  // The seconds that the leg to it took.
  int64_t UserTime;
  int State;
};

struct EARefreshTourCityUI : HotfixGameEventArgs<EARefreshTourCityUI> {};

// Today's voyage from port to port. The server decides when a port has been reached. Of a longer list it keeps the
// ports that the tour's form has room for and one more, which tells the last of them that the tour sails on, with a
// warning; a port past those is never the target.
class DailyTourModel : public ServerModel<DailyTourModel> {
 public:
  // The form shows eleven ports.
  static constexpr int kMostPorts = 12;

  // The requests that the screens send; each builds its message and sends it.
  static void NcDailyTourFirstOpen();
  static void NcGetDailyTourCity();
  static void NcGetDailyTourGiftPerDay();

  // The gift of the city that the tour has reached today, to be shown.
  struct EAArrivalGift : HotfixGameEventArgs<EAArrivalGift> {
    int CityId = 0;
  };
  static constexpr int64_t kNotYet = -1;

  const std::vector<Ref<TourCity>>& TourCtiy() const { return m_TourCtiy; }
  // -1 without a tour.
  int GetDailyTourFirstCity() const { return m_TourCtiy.empty() ? -1 : m_TourCtiy.front()->CityId; }
  // 0 when none follows.
  int GetNextNpcCityId(int npccityId) const;
  Markup GetStartCityNameStr() const;
  Markup GetCurrentCityProgress() const;

  // Makes the first port that has not been reached the target. A new target lights the badge.
  void GetCurrentCity();
  void UpdateProgress(const std::vector<Msg::PbDailyTourCity>& cityTime);

  using Handles = Messages<Msg::NsDailyTourCity, Msg::NsGetDailyTourGiftPerDaySucc>;
  void On(const Msg::NsDailyTourCity& message);
  void On(const Msg::NsGetDailyTourGiftPerDaySucc& message);

  // The length of a full tour.
  int TourCityNum = 0;
  // Server ticks.
  int64_t StartTimeCurrentDay = kNotYet;
  int64_t CompleteTimeCurrentDay = kNotYet;
  Ref<TourCity> CurrentTargetCity;

 protected:
  void OnClear() override { *this = {}; }

 private:
  Ref<TourCity> FindCity(int cityId) const;

  std::vector<Ref<TourCity>> m_TourCtiy;
  // How many the server listed, which the progress counts.
  int m_ListedPorts = 0;
};

}  // namespace velmora
