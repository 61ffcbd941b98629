#pragma once

#include "base/Delegate.h"

namespace velmora {

// What the research form opens on: `CollegeTechUpgradeFormController::TechUpgradeParam`.
struct TechUpgradeParam {
  // A row of Researchtree.
  int Id = 0;
  // When the form closes; may be empty.
  Action CloseCallBack = {};
};

}  // namespace velmora
