#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/UIFormController.h"
#include "views/social/LeagueObserveMain.h"

namespace velmora {

class CommonTab;
class CommonTabGroup;
class LeagueMember;
class LeagueMemberTab;
class LeagueObserveInfoTab;
class TabBase;

// Any alliance by its id: what it tells the world, and its members. Brought to the front with another id, it shows that
// alliance from its first page.
class LeagueObserveMainFormController : public UGuiFormController {
 public:
  using Parameters = int64_t;
  static Parameters Sample();  // the player's own alliance

  LeagueObserveMainFormController();
  ~LeagueObserveMainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  enum class ELeagueObserveMainTab { Info, Member, Num };
  using Tab = ELeagueObserveMainTab;

  void ShowLeague(int64_t leagueId);
  void OnTabClick(CommonTab& tab);
  void ShowTab(Tab tab);
  void OnAddMember(LeagueMember& row);

  std::array<Handle<CommonTab>, 2> m_TabButtons;
  std::unique_ptr<LeagueObserveInfoTab> m_Info;
  std::unique_ptr<LeagueMemberTab> m_Members;
  Tab m_CurTab = Tab::Num;
  LeagueObserveMainView m_View;
};

}  // namespace velmora
