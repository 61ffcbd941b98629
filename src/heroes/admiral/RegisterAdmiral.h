#pragma once

namespace velmora {

// The admiral: attributes, level, ships, parts, treasures and talents.
void RegisterAdmiral();

}  // namespace velmora
