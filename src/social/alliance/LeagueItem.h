#pragma once

#include <cstdint>

#include "models/league/League.h"
#include "ui/UIEntityBase.h"
#include "views/social/LeagueItem.h"

namespace velmora {

class CommonButton;
class LeagueIcon;
class Text;

// An alliance in the lists of a player without one: flag, names, members, power and language, with the buttons to
// apply, to withdraw the application and to look at it. Its user data is a League::LeagueSimpleInfo.
class LeagueItem : public UIEntityBase {
 public:
  LeagueItem() : UIEntityBase("LeagueItem") {}

  void SetLeagueData(const League::LeagueSimpleInfo& info);
  void SetApplied(bool applied);
  int64_t LeagueId() const { return m_LeagueId; }

  Delegate<void(int64_t)> OnObserve;

  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  int64_t m_LeagueId = 0;
  std::optional<League::LeagueIcon> m_Icon;
  Ref<LeagueIcon> m_Flag;
  bool m_FlagReady = false;
  Handle<CommonButton> m_BtnJoin;
  Handle<CommonButton> m_BtnRevocation;
  LeagueItemView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
