#pragma once

#include <cstdint>
#include <optional>

#include "base/Delegate.h"
#include "base/Scope.h"
#include "models/league/League.h"
#include "ui/widgets/ListRows.h"
#include "views/social/LeagueItem.h"

namespace velmora {

class CommonButton;
class LeagueIcon;

// An alliance in the lists of a player without one: flag, names, members, power and language, with the buttons to
// apply, to withdraw the application and to look at it. A row of the recycling list, built once over its cell: its
// buttons act on whichever alliance the row shows now, and its flag stays with it for all its uses.
class LeagueItem : public ListRow {
 public:
  explicit LeagueItem(ListCell& cell);

  void Show(const League::LeagueSimpleInfo& info, Delegate<void(int64_t)> onObserve);

 private:
  void SetApplied(bool applied);

  int64_t m_LeagueId = 0;
  std::optional<League::LeagueIcon> m_Icon;
  Ref<LeagueIcon> m_Flag;
  bool m_FlagReady = false;
  Delegate<void(int64_t)> m_OnObserve;
  LeagueItemView m_View;  // the elements of its template, bound once
  // Ends with the row, first of its members.
  Scope m_WhileAlive;
};

}  // namespace velmora
