#pragma once

#include "platform/desktop/DesktopPublisher.h"

namespace velmora {

// The desktop's stand-in for the publisher has no pages and no catalogue. It borrows the game's dialog and tables.
DesktopPublisherOptions DesktopPublisherPages();

}  // namespace velmora
