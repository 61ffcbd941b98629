#pragma once

namespace velmora {

// Tells the floors below the interface how to know its objects and how to mark their looks (Looks): the scene and the
// drawing cannot see it. A rectangle calls it as it is attached; the second call and those after it change nothing.
void IntroduceInterface();

}  // namespace velmora
