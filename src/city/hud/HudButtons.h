#pragma once

namespace velmora {

class ReferenceCollector;
struct SLGMainView;

// Connects the main screen's buttons that only lead to another screen.
// The collector owns the handlers.
void WireHudButtons(const SLGMainView& view, ReferenceCollector& owner);

}  // namespace velmora
