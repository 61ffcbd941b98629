#pragma once

#include <array>
#include <memory>

#include "panels/params/LeagueUnjoinTab.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueUnjoinMain.h"

namespace velmora {
class CommonTab;
class CommonTabGroup;
class TabBase;

// Founding, joining and the applications made, a page each. It closes once the player is in an alliance.
class LeagueUnjoinMainFormController : public UGuiFormController {
 public:
  using Parameters = LeagueUnjoinTab;
  static Parameters Sample() { return LeagueUnjoinTab::Join; }
  // Without a tab it opens on the list of alliances to join.
  static constexpr bool kOpensEmpty = true;

  LeagueUnjoinMainFormController();
  ~LeagueUnjoinMainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void OnTabClick(CommonTab& tab);
  void ShowTab(LeagueUnjoinTab tab);

  std::array<Handle<CommonTab>, 3> m_TabButtons;
  std::array<std::unique_ptr<TabBase>, 3> m_Pages;
  LeagueUnjoinTab m_CurTab = LeagueUnjoinTab::Num;
  LeagueUnjoinMainView m_View;
};

}  // namespace velmora
