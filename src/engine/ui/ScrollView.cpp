/*
 * Turns drags, flings and the wheel into shifts of the content's anchored position, and keeps the
 * thumb in step. The pointer and wheel handlers move the content at once. LateUpdate follows them
 * each frame: during a drag it only samples the speed, otherwise Coast carries that speed on and
 * pulls back whatever went past an end. Bounds are all taken in the space of this object, and the
 * limits come from Overshoot, which callers subtract from a shift before passing it to MoveBy.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.135f;
constexpr float kRestingSpeed = 8;
constexpr float kSpringRate = 14;
constexpr float kOvershootBrakeRate = 30;
constexpr float kRestingDistance = 0.5f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kSpeedSmoothingRate = 20;
constexpr float kWheelStep = 140;
constexpr float kShortestThumb = 0.08f;

// How far the content follows a finger that has gone `distance` past the end: ever less, and never out of the view.
float Rubber(float distance, float viewLength) {
  // The result nears the view's length but never reaches it. In a view of 400, a finger 400 past
  // the end pulls the content by (1 - 1 / 1.55) * 400, about 142.
  if (viewLength <= 0) return 0;
  return (1 - 1 / (std::abs(distance) * kRubberStiffness / viewLength + 1)) * std::copysign(viewLength, distance);
}

}  // namespace

Rect ScrollView::ViewRect() const { return Transform().Rules().Padding.Inset(Transform().LocalRect()); }

Rect ScrollView::BoundsOf(RectTransform& rect) const {
  const Rect local = rect.LocalRect();
  Vector2 min = local.Min();
  Vector2 max = local.Max();
  // Climbs from the rectangle to this object, applying the scale and position of each level, so
  // both corners end up in the view's own space.
  for (const SceneObject* object = &rect.Object(); object && object != &Object(); object = object->ParentPointer()) {
    min = min * Vector2(object->LocalScale()) + Vector2(object->LocalPosition());
    max = max * Vector2(object->LocalScale()) + Vector2(object->LocalPosition());
  }
  return Rect::FromMinMax(min, max);
}

// A short content counts as filling the view, and rests against the side that its pivot is on.
Rect ScrollView::ContentRect() const {
  // With a view of 400, a content of 300 and a pivot of 1, the missing 100 is added below, so the
  // content rests at the top and has no room to scroll.
  const Rect bounds = BoundsOf(*Content);
  const Vector2 lack = glm::max(ViewRect().Size() - bounds.Size(), 0.0f);
  return Rect::FromMinMax(bounds.Min() - lack * Content->Pivot(), bounds.Max() + lack * (1.0f - Content->Pivot()));
}

// How far past its ends the content would be after moving by `shift`.
Vector2 ScrollView::Overshoot(Vector2 shift) const {
  if (MovementType == Movement::Free) return {0, 0};
  const Rect view = ViewRect();
  const Rect content = ContentRect();
  // Positive for a gap at the left or bottom, negative for one at the right or top. ContentRect is
  // at least as large as the view, so only one of the two terms can count on an axis.
  const Vector2 overshoot =
      glm::max(content.Min() + shift - view.Min(), 0.0f) + glm::min(content.Max() + shift - view.Max(), 0.0f);
  return overshoot * Vector2(Horizontal, Vertical);
}

void ScrollView::MoveBy(Vector2 shift) {
  shift *= Vector2(Horizontal, Vertical);
  if (shift != Vector2(0, 0)) Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);
}

Vector2 ScrollView::NormalizedPosition() {
  Vector2 position(0, 1);
  if (!Content) return position;
  const Rect view = ViewRect();
  const Rect content = ContentRect();
  for (const Axis axis : {kHorizontal, kVertical}) {
    const float range = (content.Size() - view.Size())[axis];
    // A range of half a unit or less keeps the default, the left or the top end, and is never
    // divided by. With a view from 0 to 400 and a content from -600 to 400, the result is 600 /
    // 600 = 1.
    if (range > kRestingDistance) position[axis] = (view.Min() - content.Min())[axis] / range;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  if (!Content || !std::isfinite(position)) return;
  const Rect view = ViewRect();
  const Rect content = ContentRect();
  Vector2 moved = Content->AnchoredPosition();
  // The inverse of NormalizedPosition. With a range of 600 and the content's lower end 600 below
  // the view's, 0.5 moves it up by 600 - 300 = 300.
  moved[axis] += (view.Min() - content.Min() - position * (content.Size() - view.Size()))[axis];
  Content->SetAnchoredPosition(moved);
  Velocity[axis] = 0;
}

void ScrollView::Reveal(RectTransform& item) {
  if (!Content) return;
  const Rect view = ViewRect();
  const Rect bounds = BoundsOf(item);
  // In a view from 0 to 400, an item from 450 to 500 needs a shift of -100. An item that sticks
  // out equally on both sides needs none.
  const Vector2 shift = glm::max(view.Min() - bounds.Min(), 0.0f) + glm::min(view.Max() - bounds.Max(), 0.0f);
  MoveBy(shift - Overshoot(shift));
  StopMovement();
}

bool ScrollView::WantsDrag(const PointerEventData& event) const {
  const Vector2 travel = glm::abs(event.Position - event.PressPosition);
  // The longer direction of the travel decides, and a tie counts as vertical. A sideways drag is
  // thus declined by a list that only scrolls vertically.
  return Scrolls(travel.x > travel.y ? kHorizontal : kVertical);
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
  // Starts from where the pointer was before this event, so that the movement which began the drag
  // is not lost.
  const auto point = Transform().ScreenToLocal(event.Position - event.Delta);
  if (!Content || !point) return;
  m_Dragging = true;
  m_DragStartPointer = *point;
  m_LastPosition = m_DragStartContent = Content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEventData& event) {
  const auto point = Transform().ScreenToLocal(event.Position);
  if (!m_Dragging || !Content || !point) return;
  // Worked out from the start of the drag rather than added up from steps, so Rubber gets the
  // finger's full distance each time and rounding errors do not gather.
  Vector2 shift = m_DragStartContent + *point - m_DragStartPointer - Content->AnchoredPosition();
  const Vector2 overshoot = Overshoot(shift);
  shift -= overshoot;
  if (MovementType == Movement::Elastic) {
    const Rect view = ViewRect();
    shift += Vector2(Rubber(overshoot.x, view.width), Rubber(overshoot.y, view.height));
  }
  MoveBy(shift);
}

void ScrollView::OnWheel(float notches) {
  if (!Content) return;
  const Vector2 shift = (Vertical ? Vector2(0, -1) : Vector2(1, 0)) * notches * kWheelStep;
  MoveBy(shift - Overshoot(shift));
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!Content) return;
  const float seconds = Time::UnscaledDelta();
  if (!m_Dragging) {
    Coast(seconds);
  } else if (Inertia && seconds > 0) {
    // Blending smooths out uneven pointer steps; at 60 frames a second each sample weighs a third.
    // Without Inertia the speed stays as it was, zero after the press, so letting go starts no
    // fling.
    Velocity = Lerp(Velocity, (Content->AnchoredPosition() - m_LastPosition) / seconds, seconds * kSpeedSmoothingRate);
    m_LastPosition = Content->AnchoredPosition();
  }

  const Rect content = ContentRect();
  const Rect view = ViewRect();
  if (content == m_LastContentRect && view == m_LastViewRect) return;
  // ShowThumb reads these two, so they must be stored before it runs.
  m_LastContentRect = content;
  m_LastViewRect = view;
  ShowThumb();
  OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  Vector2 shift = Velocity * seconds;
  const Vector2 overshoot = Overshoot(shift);
  // A power of the elapsed time makes the slowing independent of the frame rate: two half steps
  // leave as much speed as a whole one.
  Velocity *= std::pow(kSpeedLeftAfterOneSecond, seconds);
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (std::abs(Velocity[axis]) < kRestingSpeed) Velocity[axis] = 0;
    // Far down a long list a float cannot place the end exactly, and chasing it would never stop.
    if (std::abs(overshoot[axis]) < kRestingDistance / 4) continue;
    const bool snaps = MovementType == Movement::Clamped || std::abs(overshoot[axis]) < kRestingDistance;
    // A larger overshoot closes by a share: at 60 frames a second about 21 of 100 units go in one
    // frame. Clamped movement, or the last half unit, closes at once and stops.
    shift[axis] -= overshoot[axis] * (snaps ? 1 : 1 - std::exp(-kSpringRate * seconds));
    Velocity[axis] *= snaps ? 0 : std::exp(-kOvershootBrakeRate * seconds);
  }
  MoveBy(shift);
}

void ScrollView::ShowThumb() {
  if (!Thumb) return;
  const Axis axis = Vertical ? kVertical : kHorizontal;
  const float shown = m_LastViewRect.Size()[axis] / std::max(m_LastContentRect.Size()[axis], 1.0f);
  Thumb->Object().SetActive(shown < 0.999f);
  const float length = std::max(shown, kShortestThumb);
  Vector2 min(0, 0);
  Vector2 max(1, 1);
  // The travel is what the thumb leaves free. With 0.4 of the content shown and a position of 0.5,
  // it spans 0.3 to 0.7. The clamp keeps it inside its parent while the content is past an end.
  min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
  max[axis] = min[axis] + length;
  Thumb->SetAnchors(min, max);
}

void ScrollView::OnDisable() {
  // A view that is disabled in mid-drag would otherwise come back as dragged, and LateUpdate would
  // not let it coast.
  m_Dragging = false;
  StopMovement();
}

VELMORA_DEFINE_COMPONENT(ScrollView);

}  // namespace velmora
