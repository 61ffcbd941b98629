// The military section of a scout report: a header with a count, whose button folds a list of the heroes or the
// soldiers that were seen open or closed.
#pragma once

#include "engine/scene/SceneObject.h"
#include "messages/Report.h"
#include "panels/army/SoliderInfo.h"
#include "ui/widgets/ShortList.h"
#include "views/panels/Military.h"

namespace velmora {

class Button;
class HeroMaskIcon;
class Text;

enum class MilitaryType { Hero = 0, Solider = 1, Garrison = 2, StationedHero = 3 };

// One hero seen: a copy of the panel's hero line with the hero's icon in it, which goes back to its pool when the
// line is filled again or the list closes.
class MilitaryInfo : public ListRow {
 public:
  explicit MilitaryInfo(ListCell& cell);
  void SetMilitaryInfo(int heroId);

 private:
  void OnAddItem(HeroMaskIcon& icon);

  Handle<SceneObject> m_InfoIcon;
};

// Over a panel that the report makes from its own template:
//
//   m_HeroPanel.Init(heroPanelObject);
//   m_HeroPanel.SetMilitaryInfo(MilitaryType::Hero, report.Body.OrDefault());
//   ...
//   m_HeroPanel.CloseUI();  // when the report closes
class Military : public Trackable {
 public:
  // Shows the panel.
  void Init(const Handle<SceneObject>& go);
  // The hero and soldier kinds set a title, a count and the button; the others leave the header alone.
  void SetMilitaryInfo(MilitaryType type, const Msg::PbScoutBody& body);
  void OpenHero();
  void OpenSolider();
  // Empties the lists and destroys the panel.
  void CloseUI();

 private:
  void OnOpenHero(bool open);
  void OnOpenSolider(bool open);
  void CloseHeroUI();
  void CloseSoliderUI();
  void FillHero(MilitaryInfo& row, int index);
  void FillSolider(SoliderInfo& row, int index);

  Handle<SceneObject> m_Obj;
  MilitaryType m_MilitaryType = MilitaryType::Hero;
  Msg::PbScoutBody m_PbScoutBody;
  // Copies of "MilitaryInfoItem" under "MilitaryInfoRoot", and of "SoliderItem" under "SoliderInfoRoot".
  ShortList<MilitaryInfo> m_MilitaryInfos;
  ShortList<SoliderInfo> m_SoliderInfos;
  bool m_IsOpenHero = false;
  bool m_IsOpenSolider = false;

  MilitaryView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
