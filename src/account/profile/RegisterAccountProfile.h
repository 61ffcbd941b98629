#pragma once

namespace velmora {

// A captain's card, what can be done with them, and the portrait.
void RegisterAccountProfile();

}  // namespace velmora
