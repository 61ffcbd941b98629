#pragma once

namespace velmora {

// How long a rally waits for its members.
void RegisterPanelLeague();

}  // namespace velmora
