#pragma once

#include <vector>

#include "messages/Daily.h"
#include "models/ServerModel.h"

namespace velmora {

// The month's sign-in calendar, and the boxes for signing in often.
class DailyWelfareModel : public ServerModel<DailyWelfareModel> {
 public:
  struct EAWelfareStateChange : HotfixGameEventArgs<EAWelfareStateChange> {
    int Id = 0;
  };
  struct EABoxUpdate : HotfixGameEventArgs<EABoxUpdate> {};
  // A new calendar has come: at login, or when the day turns while the game runs.
  struct EACalendarChange : HotfixGameEventArgs<EACalendarChange> {};

  static void NcSign(int id);
  // Makes up for a day that was missed.
  static void NcSignSupplement(int id);
  static void OpenSignBox(int id);

  using Handles = Messages<Msg::NsInitSign, Msg::NsSign, Msg::NsOpenSignBox>;
  void On(const Msg::NsInitSign& message);
  void On(const Msg::NsSign& message);
  void On(const Msg::NsOpenSignBox& message);

  int Day = 1;
  int Month = 0;
  int64_t CreateTicks = 0;
  std::vector<Msg::PbSign> Signs;
  std::vector<Msg::PbSignBox> SignBoxes;
  // True until the calendar says otherwise.
  bool IsSignedToday = true;
  // The calendar has opened by itself since the login.
  bool IsPopupSignUI = false;

 protected:
  void OnClear() override { *this = {}; }

 private:
  void SetRedPoint() const;
};

}  // namespace velmora
