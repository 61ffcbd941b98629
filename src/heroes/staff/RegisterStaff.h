#pragma once

namespace velmora {

// The fleet teams: their building, members, filter and the heroes put on them.
void RegisterStaff();

}  // namespace velmora
