#pragma once

namespace velmora {

// The forms that send a fleet out and describe it, and the main screen's cells of the marches.
void RegisterMarchForms();

}  // namespace velmora
