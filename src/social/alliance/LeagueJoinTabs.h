// The pages of a player without an alliance that list alliances: those open to join, and those applied to.
#pragma once

#include <vector>

#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "models/league/League.h"
#include "social/alliance/LeagueItem.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/TabBase.h"
#include "views/social/LeagueApplyTab.h"
#include "views/social/LeagueJoinTab.h"

namespace velmora {

class InputField;
class Text;

// What both list pages share: their rows, recycled as the list scrolls so that a list of any length costs what its
// visible lines cost, and the answers to applying and withdrawing, which change the alliance's row alone.
class LeagueListTab : public TabBase {
 public:
  using Handles = Messages<Msg::NsApplyLeague, Msg::NsRevocationApply>;
  void On(const Msg::NsApplyLeague& message);
  void On(const Msg::NsRevocationApply& message);

 protected:
  LeagueListTab(std::string_view assetName, Handle<SceneObject> parent, int eTab);

  // From the page's OnInit: the list's scroll view, and what shows when there are none.
  void SetList(const Handle<SceneObject>& scrollView, Handle<SceneObject> empty);
  void OnHide() override;
  // Starts a showing: its handlers and the list's event last until the page is hidden.
  void BeginShowing();
  virtual void OnLeagueList(const League::EALeagueList& list) = 0;
  // A new answer keeps the list's place; a search starts it over.
  void ShowList(std::vector<League::LeagueSimpleInfo> leagues, bool keepPosition = false);
  void ClearRows();
  void MarkApplied(int64_t leagueId, bool applied);

  Scope m_WhileShown;

 private:
  void FillRow(LeagueItem& row, int index);

  Handle<SceneObject> m_NoLeague;
  LoopList<LeagueItem> m_List;
  // What the rows show, in order.
  std::vector<League::LeagueSimpleInfo> m_Shown;
};

// Alliances that the player may join, those in other languages first and the fuller before the emptier, with a search
// by name and a filter by language.
class LeagueJoinTab : public LeagueListTab {
 public:
  explicit LeagueJoinTab(Handle<SceneObject> parent);

  // Client language first last; then more members first.
  static void Sort(std::vector<League::LeagueSimpleInfo>& leagues, int ownLanguage);
  // Those whose name holds the text, case and all, and that speak the language; 0 for any language.
  static std::vector<League::LeagueSimpleInfo> Filter(const std::vector<League::LeagueSimpleInfo>& leagues,
                                                      const std::string& text, int language);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnLeagueList(const League::EALeagueList& list) override;

 private:
  void Search();
  void SelectLangue(int id);

  std::vector<League::LeagueSimpleInfo> m_Leagues;
  int m_LangueFilter = 0;
  LeagueJoinTabView m_View;  // the elements of its template, bound once
};

// The alliances that the player has applied to, in the order the server keeps the applications.
class LeagueApplyTab : public LeagueListTab {
 public:
  explicit LeagueApplyTab(Handle<SceneObject> parent);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnLeagueList(const League::EALeagueList& list) override;

 private:
  LeagueApplyTabView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
