#pragma once

#include <vector>

#include "engine/text/Markup.h"
#include "messages/Report.h"
#include "ui/UIFormController.h"
#include "views/social/SLGPlayerBattleReport.h"

namespace velmora {

class LordInfo;
class SlgProp;
class Text;

// One battle between players, as the server tells it: the result, when and where, the resources taken, and a panel for
// each side.
class SLGPlayerBattleReportFormController : public UGuiFormController {
 public:
  using Parameters = Msg::NsPlayerBattleReport;
  static Parameters Sample();

  // By who won and where: at the defender's city an attack or a defence, elsewhere a battle, for either side.
  static std::string ResultKey(bool isCityBattle, bool isIntruder, Msg::EFightResule result);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = SLGPlayerBattleReportFormController;

  // One side: its captain's card, what it destroyed and lost, and for the defender the city's defence.
  struct ResultInfo {
    void Init(const Handle<SceneObject>& root, const ShownText& title);
    bool SetArmy(Scope& opening, const Msg::PbArmy& army, int destroyed, int dead);
    void SetCityDefence(int defence);
    void ClearLordInfo();

    Handle<SceneObject> Root;
    Ref<LordInfo> Lord;
    // The two sides are copies of one panel, with the same keys.
    SLGPlayerBattleReportView::FriendView Keys;
  };

  void FillData(const Parameters& report);
  void ClearResources();

  ResultInfo m_FriendInfo;
  ResultInfo m_EnemyInfo;
  std::vector<Ref<SlgProp>> m_Resources;
  SLGPlayerBattleReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
