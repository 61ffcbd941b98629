#pragma once

#include "data/LeagueRights.h"

namespace velmora {

class LeagueHelper {
 public:
  // Whether a rank may do it, by its row in Unionclassright. A missing row or a short one grants nothing and logs.
  // Screens pass the player's own rank, League::Authority.
  static bool CheckRight(ELeagueClass eClass, ELeagueRight right);
};

}  // namespace velmora
