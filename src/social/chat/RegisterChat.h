#pragma once

namespace velmora {

// The chat window and a line's details.
void RegisterChat();

}  // namespace velmora
