#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/flow/SpoilsInfo.h"
#include "ui/UIFormController.h"
#include "ui/effects/EffGameObjectHelper.h"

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
  class RouteDetailItem : public Trackable {
   public:
    void Init(const Handle<SceneObject>& view) { m_Obj = view; }
    void SetInfo(const std::string& name, float timeLeft, float totalTime, RouteDetailType routeType);
    void ClearObj();
    static std::string IconPath(RouteDetailType routeType);

   private:
    void RefreshTime();

    Handle<SceneObject> m_Obj;
    Handle<CommonTimer> m_Timer;
    RouteDetailType m_Type = RouteDetailType::None;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  int RowCount() const { return static_cast<int>(m_RouteDetailItemList.size()); }

 private:
  using Self = PveRouteDetailsFormController;

  void SetRouteDetailInfo();
  void OnShowRouteDetailInfo(const std::string& name, float timeLeft, float totalTime, RouteDetailType routeType);
  void SetSpoilsInfo();
  void ShowEstimate();
  void ShowGuide();
  void CloseRouteDetailsUI();
  void OnTemporarily();
  void OnEnd();
  void LeaveSettlement();
  void OnLeaveConfirm();
  void SendSettlementEvent(bool isToPveBattle);
  void OnClearRouteDetailsUI();

  PveRouteDetailsParam m_Param;
  int m_InstanceId = 0;
  std::vector<std::unique_ptr<RouteDetailItem>> m_RouteDetailItemList;
  SpoilsInfo m_SpoilsInfo;
  Ref<EffSceneObject> m_GuideUIObj;
};

}  // namespace velmora
