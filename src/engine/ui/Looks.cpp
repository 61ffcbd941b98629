#include "engine/scene/Looks.h"

#include "base/AppStatic.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace velmora {
namespace {

struct LookMarks {
  uint64_t Revision = 0;
  uint64_t Rebuilds = 0;
  uint64_t Epoch = 0;
  uint64_t Redraws = 0;
  bool Checking = false;
};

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

}  // namespace

void Looks::Changed() {
  LookMarks& marks = AppStatic<LookMarks>();
  ++marks.Revision;
  ++marks.Rebuilds;
}

void Looks::ChangedValue() { ++AppStatic<LookMarks>().Redraws; }

void Looks::ChangedDrawing() { ++AppStatic<LookMarks>().Revision; }

// The canvas that paints the object is the first above it that sorts on its own. It paints again whole, unless the
// object lies below one that paints apart in a piece of its own, the outermost such below the canvas: then that
// piece alone is painted again. A renderer finds a move for itself.
void Looks::Changed(const SceneObject& object) { Mark(object, true); }

void Looks::ChangedActive(const SceneObject& object) { Mark(object, false); }

// The children that stay were not moved, and one that joins marks what it brings.
void Looks::ChildLeft(const SceneObject& parent) { Mark(parent, false); }

void Looks::Mark(const SceneObject& object, bool moved) {
  ChangedDrawing();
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
  // What draws in the world is asked again only where it is marked: here, the renderers that the change moved. Those
  // below an interface are asked in every list.
  if (!inInterface && moved) DrawSource::MarkStaleBelow(object);
  if (!painter) return;
  if (apartBelowPainter && painter->KeepsApart(*apartBelowPainter)) {
    apartBelowPainter->Kept().Stale = true;
    painter->MarkPieceRepaint();
  } else {
    painter->MarkRepaint();
  }
}

void Looks::ChangedBelow(const SceneObject& object) {
  Changed(object);
  MarkCanvasesBelow(object);
}

void Looks::ChangedEverywhere() {
  Changed();
  ++AppStatic<LookMarks>().Epoch;
}

void Looks::SetChecking(bool checking) { AppStatic<LookMarks>().Checking = checking; }

bool Looks::IsChecking() { return AppStatic<LookMarks>().Checking; }

uint64_t Looks::Revision() { return AppStatic<LookMarks>().Revision; }

uint64_t Looks::Rebuilds() { return AppStatic<LookMarks>().Rebuilds; }

uint64_t Looks::Epoch() { return AppStatic<LookMarks>().Epoch; }

uint64_t Looks::Redraws() { return AppStatic<LookMarks>().Redraws; }

}  // namespace velmora
