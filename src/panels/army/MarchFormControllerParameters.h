#pragma once

#include <functional>

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "base/UserData.h"
#include "messages/Forward.h"

namespace velmora {

struct DRMonsterslg;

// What the march form is opened with.
struct MarchFormControllerParameters {
  Msg::EMarchCommand Command{};
  // See WorldActionManager::OpenMarchController.
  UserData DestinationInfo;
  bool Reachable = false;
  // Of the route, in cells.
  float TotalLength = 0;
  // For an attack on a monster.
  Ptr<const DRMonsterslg> DRMonster;
  // Gets the chosen staff team, and the counts by soldier id.
  std::function<void(int staff, const OrderedMap<int, int>& soldiers)> OnConfirm;
  bool IsForGuide = false;
};

}  // namespace velmora
