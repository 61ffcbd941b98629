#pragma once

#include <vector>

#include "core/world/model/WorldRecords.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Paints an alliance's flag on a city's plate. The flag's node holds the shapes "Back1", "Back2"..., and each of those
// the fields "Area1", "Area2"..., which take a colour and an emblem.
class LeagueIconClass {
 public:
  explicit LeagueIconClass(SceneObject& flag);

  // A shape, colour or emblem that the record lacks, or that does not exist, is the first of its kind.
  void Setup(const ClientCorePbLeagueIcon& leagueIcon) const;

 private:
  std::vector<Handle<SceneObject>> m_BackGrounds;
};

}  // namespace velmora
