#pragma once

#include "base/Ref.h"
#include "base/Scope.h"
#include "ui/widgets/TabBase.h"
#include "views/social/LeagueInfo.h"

namespace velmora {

class CommonText;
class Image;
class LeagueIcon;
class Text;

// The own alliance's harbour page: names, flag, level, members, notice and the ways to its other rooms.
class LeagueInfoTab : public TabBase {
 public:
  explicit LeagueInfoTab(Handle<SceneObject> parent);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Refresh();
  void ShowName();
  void ShowNotice();
  void ShowLanguage();
  void ShowFlag();
  void ShowPresident();
  void OpenBoard();

  Ref<LeagueIcon> m_Flag;
  bool m_FlagReady = false;
  // What the level form is shown; taken at the last complete refresh.
  int m_Exp = 0;
  Scope m_WhileShown;
  LeagueInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
