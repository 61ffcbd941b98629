#pragma once

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "models/league/League.h"
#include "ui/widgets/TabBase.h"
#include "views/social/LeagueObserveInfo.h"

namespace velmora {

class LeagueIcon;

// What another alliance tells the world: names, president, power, members, language, declaration, and how it
// recruits. Its board and its president are a tap away.
class LeagueObserveInfoTab : public TabBase {
 public:
  explicit LeagueObserveInfoTab(Handle<SceneObject> parent);

  // The next showing, or Request, asks for this alliance.
  void SetLeagueId(int64_t id) { m_LeagueId = id; }
  void Request();

  // Told the alliance's level by each answer.
  Delegate<void(int)> OnLeagueLevelChange;

  using Handles = Messages<Msg::NsReqLeagueObserveInfo>;
  void On(const Msg::NsReqLeagueObserveInfo& answer);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OpenBoard();
  void WriteToChief();

  int64_t m_LeagueId = 0;
  ForeignText m_Name;
  ForeignText m_ShortName;
  int64_t m_ChiefId = 0;
  ForeignText m_ChiefName;
  League::LeagueIcon m_Icon;
  Ref<LeagueIcon> m_Flag;
  bool m_FlagReady = false;
  Scope m_WhileShown;
  LeagueObserveInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
