#pragma once

#include <array>
#include <memory>
#include <optional>

#include "panels/params/LeagueParams.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueMain.h"

namespace velmora {

class CommonTab;
class CommonTabGroup;
class LeagueMember;
class TabBase;

// A member's window on the own alliance: its harbour, members, wars and calls for help. Opened for a king's reward,
// it shows the members alone, and each row hands the reward to that member.
class LeagueMainFormController : public UGuiFormController {
 public:
  using Param = LeagueMainParam;
  using Parameters = LeagueMainParam;

  LeagueMainFormController();
  ~LeagueMainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  ELeagueMainTab CurrentTab() const { return m_CurTab; }

 private:
  using Self = LeagueMainFormController;

  bool IsGreatKingReward() const { return m_Param && m_Param->GreatKingRewardId != 0; }
  void OnTabClick(CommonTab& tab);
  void ShowTab(ELeagueMainTab tab);
  void OnAddMember(LeagueMember& row);

  std::array<Handle<CommonTab>, 4> m_TabButtons;
  std::array<std::unique_ptr<TabBase>, 4> m_Pages;
  ELeagueMainTab m_CurTab = ELeagueMainTab::Num;
  std::optional<Param> m_Param;
  LeagueMainView m_View;
};

}  // namespace velmora
