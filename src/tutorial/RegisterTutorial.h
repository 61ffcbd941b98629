#pragma once

namespace velmora {

void RegisterTutorial();
// Once the UI component is there.
void StartTutorial();

}  // namespace velmora
