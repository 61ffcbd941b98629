#pragma once

namespace velmora {

// The daily centre, daily missions, the tour and signing in.
void RegisterDaily();

}  // namespace velmora
