#pragma once

namespace velmora {

// The battle replay and its soldier details.
void RegisterReplay();

}  // namespace velmora
