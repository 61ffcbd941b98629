/*
 * Derives a stop point and an arrow's pose from Start and End.
 */
#include "core/world/scenery/GuideCourse.h"

#include "engine/render/SpriteRenderer.h"

namespace velmora {
namespace {

constexpr float kStopShort = 0.7f;
constexpr float kArrowWidth = 0.35f;

}  // namespace

// With Start at (0, 0, 0) and End at (10, 0, 0) this is (9.3, 0, 0).
Vector3 GuideCourse::StopPoint() const { return End - Normalized(End - Start) * kStopShort; }

void GuideCourse::LayArrow(SceneObject& arrow) const {
  arrow.SetActive(true);
  arrow.SetPosition(Start);
  arrow.SetRotation(Heading());
  // Tips the sprite flat along the course; it has to follow SetRotation, which would overwrite it.
  arrow.Rotate({90, 0, 0});
  if (const auto sprite = arrow.GetComponent<SpriteRenderer>())
    sprite->SetSize(Vector2(kArrowWidth, glm::distance(Start, End)));
}

}  // namespace velmora
