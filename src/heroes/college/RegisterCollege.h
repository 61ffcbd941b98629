#pragma once

namespace velmora {

// The college's research: the technology tree and its upgrades.
void RegisterCollege();

}  // namespace velmora
