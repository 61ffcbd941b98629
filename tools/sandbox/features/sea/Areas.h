// Keeps each client informed about the nine areas around its camera.
#pragma once

#include "sandbox/Feature.h"
#include "sandbox/features/sea/Chart.h"

namespace velmora::sandbox {

// Call these after the change.
void CellChanged(Realm& realm, Cell cell);
void FleetsChanged(Realm& realm);

std::vector<Player*> ObserversOf(Realm& realm, Cell cell);

}  // namespace velmora::sandbox
