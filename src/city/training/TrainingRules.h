#pragma once

#include <cstdint>

#include "messages/Forward.h"

namespace velmora {

struct DRSoldier;
struct ResourceKind;

// What the player's attributes do for one soldier type.
struct SoldierBonus {
  static SoldierBonus Of(Msg::ESoldierType type);

  int Attack = 0;
  int Life = 0;
  int Load = 0;
  // 0.1 is a tenth more.
  float AttackShare = 0;
  float LifeShare = 0;
  int LimitAddition = 0;
  float LimitFactor = 1;
  float TimeFactor = 1;
};

// The most soldiers that one training may hold.
int TrainingLimit(Msg::ESoldierType type);

// The preview of a training. The server works in single precision too, so the order of the operations matters.
struct TrainingOrder {
  int Cost(const ResourceKind& resource) const;
  int BaseSeconds() const;
  int ActualSeconds() const;
  // For skipping the wait and buying the resources that are short.
  int Diamonds() const;

  const DRSoldier& Soldier;
  int Number = 0;
};

}  // namespace velmora
