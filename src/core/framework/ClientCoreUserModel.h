#pragma once

#include <cstdint>
#include <string>

#include "core/framework/GameModel.h"
#include "engine/scene/Math.h"

namespace velmora {

// Who the player is, as far as the core needs to know. The game layer writes it; it outlasts a return to the login.
class ClientCoreUserModel : public GameModel {
 public:
  // The id of the city's cell.
  int64_t ObjId() const { return int64_t{Pos.x * 10'000 + Pos.y} * 1'000'000 + 2; }

  Vector2Int Pos;    // The city's cell on the world grid.
  Vector3 WorldPos;  // The city's place in the world scene.
  int CurrentCityViewLevel = 0;
  int CurrentCityHallLevel = 0;
  std::string ShortName;  // Of the alliance.
  int ServerId = 0;
  int64_t UserId = 0;
  int64_t LeagueId = 0;

 private:
  void OnDestroy() override {
    Pos = {};
    WorldPos = {};
    CurrentCityViewLevel = CurrentCityHallLevel = ServerId = 0;
    ShortName.clear();
    UserId = LeagueId = 0;
  }
};

}  // namespace velmora
