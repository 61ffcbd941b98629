// The alliance window's page of the members' calls for help.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Scope.h"
#include "models/league/League.h"
#include "ui/widgets/ShortList.h"
#include "ui/widgets/TabBase.h"
#include "views/social/LeagueHelpTab.h"

namespace velmora {

class CommonButton;
class ReferenceCollector;
class Slider;
class Text;

// A call of the player's own: how far the helps have come.
class HelpMyItem : public ListRow {
 public:
  explicit HelpMyItem(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }
  void SetData(const League::LeagueHelpItem& request);

 private:
  LeagueHelpTabView::MyHelpItemView m_View;
};

// Another member's call, with the button to help; its buttons are wired once, for the row's life.
class HelpOtherItem : public ListRow {
 public:
  explicit HelpOtherItem(ListCell& cell);
  void SetData(const League::LeagueHelpItem& request);

 private:
  void BtnHelpClick();
  void Click();

  std::optional<League::LeagueHelpItem> Request;
  LeagueHelpTabView::HelpItemView m_View;
};

class LeagueHelpTab : public TabBase {
 public:
  explicit LeagueHelpTab(Handle<SceneObject> parent);
  ~LeagueHelpTab() override;

  // How many coins fly for a help to all: one for each coin a help earns, as far as the cap still allows. None for a
  // coin row that would make it divide by nothing.
  static int CoinFlights(int coinsPerHelp, int cap, int bounty, int helps);
  // The helps so far against the most, as the bars show it; 0 for a call that takes no help.
  static float Progress(int helpCount, int helpMaxNum);

  int OtherRowCount() const { return m_OtherRows.Count(); }
  const std::vector<League::LeagueHelpItem>& NotHelped() const { return m_NotHelped; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnLeagueHelpList();
  void OnBountyChange();
  void BtnHelpAllClick();
  void ClearHelpGrid();

  std::vector<League::LeagueHelpItem> m_NotHelped;
  // The calls shown, other members' and the player's own.
  std::vector<League::LeagueHelpItem> m_OtherCalls;
  std::vector<League::LeagueHelpItem> m_MyCalls;
  ShortList<HelpOtherItem> m_OtherRows;
  ShortList<HelpMyItem> m_MyRows;
  Scope m_WhileShown;
  LeagueHelpTabView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
