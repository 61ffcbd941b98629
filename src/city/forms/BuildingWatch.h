#pragma once

#include "base/Delegate.h"
#include "messages/Forward.h"

namespace velmora {

class UGuiFormController;

enum class CloseOnQueue { ThisBuilding, AnyBuilding };

// For as long as a building's form is open: closes it when an upgrade begins or is bought outright, and calls `refresh`
// when the building finishes one in its own time.
void WatchBuilding(UGuiFormController& form, Msg::EBuildingType type, CloseOnQueue closeOn, const Action& refresh);

}  // namespace velmora
