#pragma once

#include "core/world/events/NpcCityEvents.h"
#include "core/world/scene/GameSceneBase.h"

namespace velmora {

// The scene of a visit to an NPC city. A form draws the city.
class NpcCity final : public GameSceneBase {
 public:
  // The parameters of the last visit, for returning to it from a dungeon.
  static OpenCityParameters GetCityInfo();

  void Init() override {}
  void Destroy() override {}
  // Takes an OpenCityParameters.
  void Enter(const UserData& parameters) override;
  void Leave() override;
};

}  // namespace velmora
