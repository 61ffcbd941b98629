#pragma once

namespace velmora {

// Tells the scene's marks (Looks) how to find the canvas that paints an object. A rectangle calls it as it is
// attached; the second call and those after it change nothing.
void MarkInterfaceLooks();

}  // namespace velmora
