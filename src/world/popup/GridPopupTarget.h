#pragma once

#include "core/world/model/UserArmyQueue.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {

// What a cell pop-up stands over: the parameters it was opened with, and what the player's fleets and territories hold
// there. Every part of the pop-up reads it; the pop-up and its header also note in it what they learn.
struct GridPopupTarget {
  using Army = UserArmyQueue::Army;
  using ArmyState = UserArmyQueue::ArmyState;

  template <class T>
  const T& Content() const {
    return Param.m_ContentAreaParam.Get<T>();
  }
  GridPopupType Type() const { return Param.DetailType; }

  // The fleet that a pop-up of the kind ArmyInfo is about.
  Ptr<Army> ShownFleet() const;
  // The player's fleet that works the cell.
  Ptr<Army> WorkingArmy() const;
  bool IsWorking(ArmyState state) const;
  int ManorLevel() const;
  // An NPC city or a fleet that is gone has nothing to show.
  bool Exists() const;
  // A monster, a resource point or a city that leaves the map takes its pop-up with it: the buttons would act on a
  // cell that no longer holds it.
  bool IsAboutObject() const;

  GridPopupParameters Param;
};

}  // namespace velmora
