#pragma once

#include <optional>
#include <string>

#include "base/Delegate.h"
#include "engine/text/Markup.h"
#include "messages/Forward.h"

namespace velmora {

// The user data of the form SpeedUpCommon. Texts are localized by the opener, and times are seconds.
struct SpeedUpParameters {
  struct UpgradeBuilding {
    Msg::EBuildingType BuildingType{};
    int PosIndex = -1;
  };

  Msg::ESpeedUpTypeEnum SpeedType{};
  ShownText Title = {};
  // Diamonds for each minute that has begun.
  int DiaMondPrice = 0;
  int RemainingTime = 0;
  int TotalTime = 0;
  // By the type: the building queue's index, the march, the cure's timer, the soldier type or the technology.
  int64_t MarchId = 0;
  // The player has chosen to finish for diamonds. The dialog has closed, and the opener sends the request.
  Action OnClickSpeedUp = {};
  Action OnClickClose = {};
  std::optional<UpgradeBuilding> Building = {};
  ShownText SpeedUpName = {};
};

}  // namespace velmora
