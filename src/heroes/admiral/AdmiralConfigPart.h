#pragma once

#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

class Image;

// How a ship part is drawn on the admiral's screens: its quality frame and its icon.
namespace AdmiralConfigPart {

// The frame of a part with this many stars; 0 for none worn.
void SetBG(const Handle<Image>& image, int star);
// A part without a row leaves the picture as it was.
void SetIcon(const Handle<Image>& image, int partTableId);

}  // namespace AdmiralConfigPart

}  // namespace velmora
