#pragma once

namespace velmora {

// Whether painting steps over a rectangle, and all that lies below it, when the rectangle lies wholly outside its
// clip or outside the screen. On by default; the drawing check paints with it off to compare, and so may a test.
void SetPaintSkipsUnseen(bool skips);
bool PaintSkipsUnseen();

}  // namespace velmora
