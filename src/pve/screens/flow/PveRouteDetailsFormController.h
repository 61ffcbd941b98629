#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/Ref.h"
#include "engine/text/Markup.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/flow/SpoilsInfo.h"
#include "ui/UIFormController.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveRouteDetails.h"

namespace velmora {

class CommonTimer;
class EffSceneObject;

// Asked before the player leaves a run for the harbour: what keeps running at home, the spoils so far and what the
// run would bring now; then stay, leave for now, or end the run and settle it.
class PveRouteDetailsFormController : public UGuiFormController {
 public:
  using Parameters = PveRouteDetailsParam;
  static Parameters Sample() { return {.InstanceId = 1033000}; }

  static constexpr int kGuidedDungeonId = 1034024;

  VELMORA_NESTED_ENUM(RouteDetailType, None, BuildSoldier, Treatment, Research, Army);

  // One count-down of the harbour.
  class RouteDetailItem : public ListRow {
   public:
    explicit RouteDetailItem(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }
    void SetInfo(const ShownText& name, float timeLeft, float totalTime, RouteDetailType routeType);
    // Stops the count-down and hides the row.
    void ClearObj();
    static std::string IconPath(RouteDetailType routeType);

    // Called when the row's count-down has ended and it has gone.
    Action OnEnded;

   private:
    void RefreshTime();

    PveRouteDetailsView::RouteDetailItemView m_View;
    Handle<CommonTimer> m_Timer;
    RouteDetailType m_Type = RouteDetailType::None;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  int RowCount() const { return m_RouteDetailItemList.Count(); }

 private:
  using Self = PveRouteDetailsFormController;

  void SetRouteDetailInfo();
  void OnShowRouteDetailInfo(const ShownText& name, float timeLeft, float totalTime, RouteDetailType routeType);
  void FillRouteDetail(RouteDetailItem& row, int index);
  void OnRouteDetailEnded();
  void SetSpoilsInfo();
  void ShowEstimate();
  void ShowGuide();
  void ShowGuidePointer(bool show);
  void CloseRouteDetailsUI();
  void OnTemporarily();
  void OnEnd();
  void LeaveSettlement();
  void OnLeaveConfirm();
  void SendSettlementEvent(bool isToPveBattle);
  void OnClearRouteDetailsUI();

  PveRouteDetailsParam m_Param;
  int m_InstanceId = 0;
  // What each row counts down, in the order of the rows.
  struct RouteDetail {
    ShownText name;
    float timeLeft = 0;
    float totalTime = 0;
    RouteDetailType type = RouteDetailType::None;
  };
  std::vector<RouteDetail> m_RouteDetails;
  int m_RowsCounting = 0;
  ShortList<RouteDetailItem> m_RouteDetailItemList;
  SpoilsInfo m_SpoilsInfo;
  Ref<EffSceneObject> m_GuideUIObj;
  PveRouteDetailsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
