#pragma once

#include <vector>

#include "messages/Army.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/social/SLGBattleFormation.h"

namespace velmora {

class LordInfo;
class Text;

// How one fleet of a battle was set up: its leading hero, all its heroes in a strip paged two by two, and its bonuses.
class SLGBattleFormationFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbArmy;
  // The attacker of the newest battle that the mailbox holds, or nobody.
  static Parameters Sample();

  // The fraction of the strip's range that one page moves: two heroes beyond the first eight.
  static float PageStep(int heroes);
  // The page mark before or after the position, within the strip.
  static float PageTarget(float position, float step, bool toTheRight);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = SLGBattleFormationFormController;

  // One bonus of the fleet, over a copy of the template line.
  struct AttrLine {
    explicit AttrLine(ListCell& cell);

    Handle<Text> AttName;
    Handle<Text> AttNum;
  };

  void FillHeroInfo(const std::vector<Msg::PbHero>& heroes);
  void LoadLord(int heroId, void (Self::*added)(const Ref<LordInfo>&));
  void OnAddLeader(const Ref<LordInfo>& lord);
  void OnAddHero(const Ref<LordInfo>& lord);
  void OnClickStaff();
  void Page(bool toTheRight);
  void ClearAll();
  void FillAttr(AttrLine& line, int index);

  Ref<LordInfo> m_Leader;
  std::vector<Ref<LordInfo>> m_Heroes;
  ShortList<AttrLine> m_AttrLines;
  std::vector<Msg::PbUserAttr> m_Attrs;
  bool bShowDefault = false;
  float heroScollPos = 1;
  SLGBattleFormationView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
