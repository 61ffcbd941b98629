// The alliance window's page of the rallies that are still gathering: who leads each, against what, how full it is and
// how long it waits. A row opens the rally's own window.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Legion.h"
#include "ui/widgets/ShortList.h"
#include "ui/widgets/TabBase.h"
#include "views/social/LeagueTabLegion.h"

namespace velmora {

class LeagueTabLegion : public TabBase {
 public:
  explicit LeagueTabLegion(Handle<SceneObject> parent);

  // Whether rally a is listed before rally b: the player's own first, then those the player has joined, then the
  // soonest to set out. A rally whose wait is over counts as setting out before any other of its group.
  static bool ListedBefore(const Msg::PbLegion& a, const Msg::PbLegion& b, int64_t nowTicks);

  const std::vector<Msg::PbLegion>& Listed() const { return m_Legions; }

  using Handles = Messages<Msg::NsSyncLegion, Msg::NsLegionAssembled, Msg::NsLegionUpdated, Msg::NsLegionDisbanded>;
  void On(const Msg::NsSyncLegion& message);
  void On(const Msg::NsLegionAssembled& message);
  void On(const Msg::NsLegionUpdated& message);
  void On(const Msg::NsLegionDisbanded& message);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void FillRow(ListCell& row, int index);
  void SortLegions();
  void ShowLegionsNonEmpty();
  Msg::PbLegion* Find(int64_t legionId);

  ShortList<> m_Rows;
  // Own copies, in the order shown.
  std::vector<Msg::PbLegion> m_Legions;
  Scope m_WhileShown;
  LeagueTabLegionView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
