#pragma once

#include "base/Enum.h"
#include "game/HotfixGameEventArgs.h"
#include "messages/Forward.h"

namespace velmora {

// What an action can lack.
VELMORA_ENUM(ConditionType, Empty, Fish, Iron, Wood, Stone, Building1, Building2, Item, Gold, Queue, Exp, ActionPower,
             EspecialQueue, LeaseQueue);

// The user data of the form QuickBuy.
struct QuickBuyParameters {
  QuickBuyParameters(int num, velmora::ConditionType type) : NeedNum(num), ConditionType(type) {}

  void SetBuildingType(Msg::EBuildingType buildingType, int posIndex) {
    BuildingType = buildingType;
    PosIndex = posIndex;
  }
  void SetCollegeTechId(int techId) { m_CollegeTechId = techId; }

  // For experience and action power the admiral's level decides instead.
  int NeedNum;
  velmora::ConditionType ConditionType;
  Msg::EBuildingType BuildingType{};
  int PosIndex = -1;
  // Closes the form once the rented queue lasts long enough.
  bool OnlyQueueNotEnough = false;
  int m_CollegeTechId = -1;
};

struct EAQuickBuyClose : HotfixGameEventArgs<EAQuickBuyClose> {};

}  // namespace velmora
