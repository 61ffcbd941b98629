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
  // What OnConfirm sends is answered by the server: the form stays open until the server says that the fleet has
  // set out, and stays open after a refusal, which the server's notice explains. Without it the form closes at once.
  bool AwaitsSailing = false;
  // After the fleet has set out and the form has closed.
  std::function<void()> OnSailed;
  bool IsForGuide = false;
};

}  // namespace velmora
