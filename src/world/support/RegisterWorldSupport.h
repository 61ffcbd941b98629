#pragma once

namespace velmora {

// Sending reinforcements and transports to an ally.
void RegisterWorldSupport();

}  // namespace velmora
