#pragma once

namespace velmora {

class ReferenceCollector;

// Connects the main screen's buttons that only lead to another screen.
void WireHudButtons(ReferenceCollector& rc);

}  // namespace velmora
