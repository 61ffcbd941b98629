#pragma once

namespace velmora {

// The game's notices.
void RegisterAccountNotices();

}  // namespace velmora
