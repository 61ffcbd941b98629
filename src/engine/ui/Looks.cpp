#include "engine/scene/Looks.h"

#include "base/AppStatic.h"
#include "engine/ui/Canvas.h"

namespace velmora {
namespace {

struct LookMarks {
  uint64_t Revision = 0;
  uint64_t Epoch = 0;
  bool Checking = false;
};

void MarkCanvasesBelow(const SceneObject& object) {
  if (const RectTransform* rect = RectTransform::Of(object); rect && rect->Siblings().OwnCanvas) {
    rect->Siblings().OwnCanvas->MarkRepaint();
  }
  for (const auto& child : object.ChildSpan()) MarkCanvasesBelow(*child);
}

}  // namespace

void Looks::Changed() { ++AppStatic<LookMarks>().Revision; }

// Every canvas on the way up paints again, up to the first that sorts on its own: the one that paints the object.
void Looks::Changed(const SceneObject& object) {
  Changed();
  for (const SceneObject* above = &object; above; above = above->ParentPointer()) {
    const RectTransform* rect = RectTransform::Of(*above);
    Canvas* canvas = rect ? rect->Siblings().OwnCanvas.Get() : nullptr;
    if (!canvas) continue;
    canvas->MarkRepaint();
    if (canvas->OverrideSorting()) return;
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

uint64_t Looks::Epoch() { return AppStatic<LookMarks>().Epoch; }

}  // namespace velmora
