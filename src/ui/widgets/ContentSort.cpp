#include "ui/widgets/ContentSort.h"

#include <algorithm>
#include <cmath>

#include "base/Containers.h"
#include "engine/scene/Time.h"

namespace velmora {

void ContentSort::RemoveItem(const Handle<SceneObject>& go) { RemoveFirst(transforms, go); }

// The arc is drawn in world units, which the canvas scales differently on each shape of screen, so that neighbours
// may stand further apart than a cell of the content: the content takes the wider of the two, or its first cards would
// stand left of its start, off the window.
void ContentSort::UpdateSize(int size) {
  float cell = kCellWidth;
  if (radius > 0 && angle > 0) {
    const float apart = radius * std::sin(glm::radians(angle));
    const SceneObject& self = Object();
    cell = std::max(
        cell, std::abs(self.InverseTransformPoint(Vector3(apart, 0, 0)).x - self.InverseTransformPoint(Vector3(0)).x));
  }
  Transform().SetWidth(static_cast<float>(std::max(size, 0)) * cell + 2 * kEdge);
}

void ContentSort::Update() {
  if (!center) return;
  std::erase(transforms, nullptr);
  const Vector3 hub = center->Position() + Vector3(0, posYFix - radius, 0);
  const double turn = speed != 0 ? Transform().AnchoredPosition().x / speed : 0;
  const float ease = Clamp01(moveSpeed * Time::Delta());
  const int count = CountOf(transforms);
  for (int i = 0; i < count; ++i) {
    const double degrees = turn + (i - (count - 1) / 2.0) * angle;
    const Vector3 spoke(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0);
    SceneObject& card = *transforms[i];
    card.SetPosition(Lerp(card.Position(), hub + spoke * radius, ease));
    card.SetLocalRotation(glm::slerp(card.LocalRotation(), Euler(0, 0, static_cast<float>(-degrees)), ease));
    card.SetSiblingIndex(i);
  }
}

VELMORA_DEFINE_COMPONENT(ContentSort);

}  // namespace velmora
