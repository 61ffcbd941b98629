// The alliance window's page of the members' calls for help.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Scope.h"
#include "models/league/League.h"
#include "ui/widgets/TabBase.h"

namespace velmora {

class CommonButton;
class ReferenceCollector;
class Slider;
class Text;

// A call of the player's own: how far the helps have come.
struct HelpMyItem {
  explicit HelpMyItem(Handle<SceneObject> root);
  void SetData(const League::LeagueHelpItem& request);
  void Dispose() { Root->SetActive(false); }

  Handle<SceneObject> Root;
  Handle<ReferenceCollector> RC;
};

// Another member's call, with the button to help.
struct HelpOtherItem {
  explicit HelpOtherItem(Handle<SceneObject> root);
  void SetData(const League::LeagueHelpItem& request);
  void Dispose();
  void BtnHelpClick();
  void Click();

  Handle<SceneObject> Root;
  Handle<ReferenceCollector> RC;
  std::optional<League::LeagueHelpItem> Request;
  Scope Clicks;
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

  int OtherRowCount() const { return static_cast<int>(m_OtherRows.size()); }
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
  void AddOtherHelpItem(const League::LeagueHelpItem& request);
  void AddMyHelpItem(const League::LeagueHelpItem& request);

  Handle<CommonButton> m_BtnHelpAll;
  Handle<SceneObject> m_MyHelpItem;
  Handle<SceneObject> m_MyHelpGroup;
  Handle<SceneObject> m_HelpItem;
  Handle<SceneObject> m_HelpGrid;
  Handle<SceneObject> m_NoHelp;
  Handle<Text> m_LabMoney;
  Handle<Text> m_HelpTime;
  std::vector<League::LeagueHelpItem> m_NotHelped;
  // Rows in use, and hidden rows kept for the next list: none is ever destroyed.
  std::vector<std::unique_ptr<HelpOtherItem>> m_OtherRows;
  std::vector<std::unique_ptr<HelpOtherItem>> m_FreeOtherRows;
  std::vector<std::unique_ptr<HelpMyItem>> m_MyRows;
  std::vector<std::unique_ptr<HelpMyItem>> m_FreeMyRows;
  Scope m_WhileShown;
};

}  // namespace velmora
