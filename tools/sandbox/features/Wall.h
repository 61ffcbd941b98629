#pragma once

#include <vector>

#include "messages/Defense.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;

struct Wall {
  int Damage = 0;
  bool IsOnFire = false;
  // Lost defences whose relief has not been claimed.
  int Defeats = 0;
  VELMORA_SAVED(Damage, IsOnFire, Defeats)
};

int MostDurability(Player& player);
// Tells the client.
void SetWall(Player& player, int damage, bool isOnFire);
// One relief for each lost defence that has not been claimed.
std::vector<Msg::PbDefenseReimburse> Relief(Player& player);

}  // namespace velmora::sandbox
