#pragma once

#include "base/DateTime.h"
#include "models/daily/DailyMissionModel.h"
#include "ui/UIFormController.h"
#include "views/economy/DailyMission.h"

namespace velmora {

class CommonTimer;
class SlgBagPropNew;

// The daily mission: a goal that the server counts, its gift, and once it is done the wait for the next day.
class DailyMissionFormController : public UGuiFormController {
 public:
  using EARefresh = DailyMissionModel::EARefresh;
  using EAGetGift = DailyMissionModel::EAGetGift;
  using EARefreshRedNode = DailyMissionModel::EARefreshRedNode;

  // Seconds from `now` to the next daily refresh.
  static int64_t SecondsToRefresh(DateTime now);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = DailyMissionFormController;

  void InitSSR();
  void Update();
  void ShowProgressText();
  void ShowCutDownTimer();
  void ChangeGiftState();
  void OnClickBtnClick();
  void GetGift();

  // Made again at each opening, as the gifts may have changed.
  Scope m_WhileGiftShown;
  int currentProgress = 0;
  Handle<CommonTimer> RefreshTimer() const { return m_View.RefreshWaitTimer.Get<CommonTimer>(); }
  DailyMissionView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
