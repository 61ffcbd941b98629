#include "engine/ui/InterfaceLooks.h"

#include "engine/render/InterfaceElements.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace velmora {
namespace {

void MarkCanvasesBelow(const SceneObject& object) {
  if (const RectTransform* rect = RectTransform::Of(object); rect && rect->Siblings().OwnCanvas) {
    rect->Siblings().OwnCanvas->MarkRepaint();
  }
  for (const auto& child : object.ChildSpan()) MarkCanvasesBelow(*child);
}

// An object marked in this many frames, each within kMostFramesBetweenMarks of the one before, paints apart from then
// on: one that moves in frame after frame, and a timer's text that changes every second.
constexpr int kFramesToPaintApart = 3;
constexpr int64_t kMostFramesBetweenMarks = 90;

void NoteMarked(RectTransform::Keeping& kept) {
  const int64_t frame = Time::FrameCount();
  if (kept.MarkedIn == frame) return;
  const bool again = kept.MarkedIn >= 0 && frame - kept.MarkedIn <= kMostFramesBetweenMarks;
  kept.MarkedFrames = again ? kept.MarkedFrames + 1 : 1;
  kept.MarkedIn = frame;
  if (kept.MarkedFrames >= kFramesToPaintApart) kept.Apart = true;
}

// The canvas that paints the object is the first above it that sorts on its own. It paints again whole, unless the
// object lies below one that paints apart in a piece of its own, the outermost such below the canvas: then that
// piece alone is painted again.
bool MarkPainter(const SceneObject& object) {
  Canvas* painter = nullptr;
  RectTransform* apart = nullptr;
  RectTransform* apartBelowPainter = nullptr;
  bool inInterface = false;
  for (const SceneObject* above = &object; above; above = above->ParentPointer()) {
    RectTransform* rect = RectTransform::Of(*above);
    if (!rect) continue;
    inInterface = true;
    if (above == &object) NoteMarked(rect->Kept());
    if (Canvas* canvas = rect->Siblings().OwnCanvas.Get()) {
      // One that the next paints keeps nothing itself, but would be stale if it came to sort on its own.
      if (painter) painter->MarkRepaint();
      painter = canvas;
      apartBelowPainter = apart;
      if (canvas->OverrideSorting()) break;
    }
    if (rect->Kept().Apart) apart = rect;
  }
  if (!painter) return inInterface;
  if (apartBelowPainter && painter->KeepsApart(*apartBelowPainter)) {
    apartBelowPainter->Kept().Stale = true;
    painter->MarkPieceRepaint();
  } else {
    painter->MarkRepaint();
  }
  return inInterface;
}

bool IsRectangle(const SceneObject& object) { return RectTransform::Of(object) != nullptr; }

}  // namespace

void IntroduceInterface() {
  Looks::MarkInterfaceWith({&MarkPainter, &MarkCanvasesBelow});
  KnowInterfaceElementsBy(&IsRectangle);
}

}  // namespace velmora
