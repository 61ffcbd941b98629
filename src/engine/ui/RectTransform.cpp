/*
 * Turns anchors, pivot, offset and length rules into a local position and a size for each
 * rectangle. Setters place the object at once through ApplyPlacement, against the parent's
 * rectangle as it stands, and those that can change a size also mark the layout dirty up the tree.
 * Reads such as Size() run UpdateLayout first, which settles the parents before the children.
 * Measuring runs the other way, from the content up, and its results are cached until the next
 * mark. A position written to the object from outside may wait in m_PendingPosition, so code that
 * changes the placement settles it first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/scene/Looks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceLooks.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace velmora {
namespace {

// Sees direct children only: a child without a RectTransform is passed over together with what
// lies below it.
template <class Visit>
void ForEachChild(const RectTransform& parent, Visit visit) {
  for (const auto& object : parent.Object().ChildSpan()) {
    if (RectTransform* child = RectTransform::Of(*object)) visit(*child);
  }
}

// The children that make up a rectangle's content.
template <class Visit>
void ForEachContentChild(const RectTransform& parent, Visit visit) {
  ForEachChild(parent, [&](RectTransform& child) {
    if (child.Object().ActiveSelf() && !child.Rules().Floating) visit(child);
  });
}

// Where the pivot stands in an anchor area.
template <class Placement>
Vector2 PointIn(const Rect& area, const Placement& placement) {
  // Anchors 0.25 to 0.75 with pivot 0.5 mix to 0.5, so in an area from 0 to 200 the point is at
  // 100.
  return area.Min() + area.Size() * glm::mix(placement.AnchorMin, placement.AnchorMax, placement.Pivot);
}

}  // namespace

// The class is final, so its exact type is the only one to look for: walks of the tree ask this of every object.
RectTransform* RectTransform::Of(const SceneObject& object) {
  for (const auto& entry : object.ComponentSpan()) {
    Component& component = *entry;
    if (&typeid(component) == &typeid(RectTransform)) return static_cast<RectTransform*>(&component);
  }
  return nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == AnchorMin() && max == AnchorMax()) return;
  // The waiting position was set under the old anchors. Read after the change, it would cancel the
  // move that the new anchors cause.
  if (m_PendingPosition) ApplyPlacement();
  m_Placement.AnchorMin = min;
  m_Placement.AnchorMax = max;
  ApplyPlacement();
  MarkLayoutDirty();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot == Pivot()) return;
  if (m_PendingPosition) ApplyPlacement();
  m_Placement.Pivot = pivot;
  ApplyPlacement();
  // The pivot shifts the origin that the children are placed from, and ApplyPlacement goes on to
  // them only when the size changes.
  ForEachChild(*this, [](RectTransform& child) { child.ApplyPlacement(); });
  MarkLayoutDirty();
}

void RectTransform::FillParent() {
  // A position still waiting would overwrite the zeroed one in the next ApplyPlacement.
  m_PendingPosition.reset();
  m_Placement.Position = m_Placement.SizeDelta = {0, 0};
  SetAnchors({0, 0}, {1, 1});
  // SetAnchors returns early when the anchors already fill the parent, and the zeroed position and
  // size would then not be applied.
  ApplyPlacement();
  MarkLayoutDirty();
}

Vector2 RectTransform::AnchoredPosition() {
  UpdateLayout();
  return m_Placement.Position;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  m_PendingPosition.reset();
  m_Placement.Position = position;
  // A new position changes no size, so the layout is not marked.
  ApplyPlacement();
}

Vector2 RectTransform::SizeDelta() {
  UpdateLayout();
  return m_Placement.SizeDelta;
}

// Callers change one length by writing both, so the one that they leave as it is keeps its rule.
void RectTransform::SetSizeDelta(Vector2 delta) {
  const Vector2 current = SizeDelta();
  for (const Axis axis : {kHorizontal, kVertical}) {
    // Turns the delta into a whole length. Stretched across 300 with a delta of -20 the size is
    // 280; a delta of -50 asks for 280 + 20 - 50 = 250.
    if (delta[axis] != current[axis]) SetLength(axis, m_Size[axis] - current[axis] + delta[axis]);
  }
}

Vector2 RectTransform::Size() {
  UpdateLayout();
  return m_Size;
}

void RectTransform::SetSize(Vector2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

// Replaces the rule of this axis by a fixed length, whatever kind it was. Min and Max are not
// applied here but when the layout next measures the rectangle.
void RectTransform::SetLength(Axis axis, float length) {
  if (IsStretched(axis)) UpdateLayout();
  const Length& rule = m_Rules.Size[axis];
  if (rule.Type == Length::Kind::Fixed && rule.Value == length && m_Size[axis] == length) return;
  m_Rules.Size[axis] = Length::Fixed(length);
  // The delta is what the anchors do not give: a length of 250 stretched across 300 stores -50,
  // and without stretching it stores 250.
  m_Placement.SizeDelta[axis] = length - AnchorArea().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
  ApplyPlacement();
  MarkLayoutDirty();
}

Rect RectTransform::LocalRect() {
  UpdateLayout();
  return CurrentRect();
}

// Relative to the pivot: 100 wide with pivot 0.25 runs from -25 to 75. It does not update the
// layout, so it may be behind a change just made.
Rect RectTransform::CurrentRect() const { return {-Pivot().x * m_Size.x, -Pivot().y * m_Size.y, m_Size.x, m_Size.y}; }

std::array<Vector3, 4> RectTransform::WorldCorners() {
  const Rect rect = LocalRect();
  const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
  const Vector2 max = rect.Max();
  // In order: bottom-left, top-left, top-right, bottom-right.
  return {corner(rect.x, rect.y), corner(rect.x, max.y), corner(max.x, max.y), corner(max.x, rect.y)};
}

// The upright box round the four projected corners, so a rotated rectangle gets a larger one.
// Without a camera, world units are taken as screen pixels.
Rect RectTransform::ScreenRect() {
  const Camera* camera = Canvas::CameraOf(Object());
  Vector2 min(std::numeric_limits<float>::max());
  Vector2 max = -min;
  for (const Vector3& corner : WorldCorners()) {
    const Vector2 point(camera ? camera->WorldToScreenPoint(corner) : corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromMinMax(min, max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) {
  UpdateLayout();
  return ScreenToLocal(screenPoint, Canvas::CameraOf(Object()));
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const {
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0), kForward};

  // Solves origin + x * right + y * up = a point of the ray, by Cramer's rule.
  const Matrix4& toWorld = Object().LocalToWorld();
  const Vector3 right(toWorld[0]);
  const Vector3 up(toWorld[1]);
  const Vector3 offset = ray.Origin - Vector3(toWorld[3]);
  const float determinant = glm::dot(glm::cross(right, up), ray.Direction);
  // The ray runs parallel to the rectangle's plane, or a scale of zero has flattened it. Otherwise
  // the answer is in local units from the pivot, and may lie outside the rectangle.
  if (determinant == 0) return std::nullopt;
  return Vector2(glm::dot(glm::cross(offset, up), ray.Direction), glm::dot(glm::cross(right, offset), ray.Direction)) /
         determinant;
}

Rect RectTransform::AnchorArea() const {
  // With a parent 300 wide, a padding of 10 on both sides and a left margin of 5, the area is 275
  // wide. Without a parent it is empty, so anchors add nothing.
  return m_Parent ? m_Rules.Margin.Inset(m_Parent->m_Rules.Padding.Inset(m_Parent->CurrentRect())) : Rect{};
}

Vector2 RectTransform::AnchorPoint() const { return PointIn(AnchorArea(), m_Placement); }

// Placing the object moves nothing that the anchor area depends on, so one reading of it serves the size too.
void RectTransform::ApplyPlacement() {
  const Rect area = AnchorArea();
  if (m_PendingPosition) {
    // Solves the sum below for Position, so that the object stays where it was put: at 130, with
    // the anchor point at 100 and an offset of 5, Position becomes 25.
    m_Placement.Position = *m_PendingPosition - PointIn(area, m_Placement) - m_Offset;
    m_PendingPosition.reset();
  }
  // Tells OnLocalPositionSet that this write is the placement's own and not one from outside.
  m_Moving = true;
  Object().SetLocalPosition(
      Vector3(PointIn(area, m_Placement) + m_Placement.Position + m_Offset, Object().LocalPosition().z));
  m_Moving = false;

  const Vector2 size = area.Size() * (AnchorMax() - AnchorMin()) + m_Placement.SizeDelta;
  // Children depend on this rectangle's size, not on where it stands, so an unchanged size ends
  // the walk here.
  if (size == m_Size) return;
  m_Size = size;
  // The flag is set here alone, not on the parents: the content must be arranged in the new size,
  // but what this rectangle asks for has not changed, and the cached lengths stay valid.
  m_LayoutDirty = true;
  Looks::Changed(Object());
  ForEachChild(*this, [](RectTransform& child) { child.ApplyPlacement(); });
}

// The anchors must be where they are going to stay, or the object would drift off with the next layout. Where the
// parent's rectangle may still change with the next layout, the position is read against it once it is laid out
// (ApplyPlacement): laying out there and then made each row that code attached lay out every row before it. While a
// layout is under way it is read against what is laid out so far, as a read of its rectangle would be.
void RectTransform::OnLocalPositionSet() {
  if (m_Moving) return;
  m_PendingPosition = Vector2(Object().LocalPosition());
  bool awaitsLayout = false;
  // Starts at the parent, since this rectangle's own layout does not move its anchor area. The
  // wait is decided only on reaching the root; a parent that is being arranged ends the loop
  // before that, and the position is read at once.
  for (const RectTransform* rect = m_Parent; rect && !rect->m_Arranging; rect = rect->m_Parent) {
    awaitsLayout = awaitsLayout || rect->m_LayoutDirty;
    if (!rect->m_Parent && awaitsLayout) return;
  }
  ApplyPlacement();
}

void RectTransform::OnAttached() {
  IntroduceInterface();
  // Must come before OnParentChanged, which writes the local position anew from Position.
  m_Placement.Position = Vector2(Object().LocalPosition());
  OnParentChanged();
  // Children that had a rectangle before this one looked for a parent when there was none here.
  ForEachChild(*this, [](RectTransform& child) { child.OnParentChanged(); });
  // What draws below it is part of an interface from now on, and moves with it unmarked.
  DrawSource::MarkStaleBelow(Object(), true);
  MarkLayoutDirty();
}

// Most of the parts are absent, and an empty handle would be looked up in the copies for nothing.
void RectTransform::Remap(const CloneMap& map) {
  const auto remap = [&map](auto&... parts) { ((parts ? map(parts) : void()), ...); };
  remap(m_Parts.Picture, m_Parts.OwnCanvas, m_Parts.Group, m_Parts.Clip, m_Parts.Control, m_Parts.Flow,
        m_Parts.Element);
  // Cleared so that a copy does not hold on to the parent of its source. OnParentChanged looks it
  // up again.
  m_Parent = nullptr;
  m_LayoutDirty = true;
}

void RectTransform::OnParentChanged() {
  // m_Parent is still the old one here, and the waiting position belongs to its area.
  if (m_PendingPosition) ApplyPlacement();
  const SceneObject* parentObject = Object().ParentPointer();
  RectTransform* parent = parentObject ? Of(*parentObject) : nullptr;
  // Leaving the parent undoes what PlaceInFlow did to the anchors and size. The exchange comes
  // first in the condition so that the new parent is stored even when there is no placement to
  // bring back.
  if (std::exchange(m_Parent, parent) != parent && m_PlacementBeforeFlow) {
    m_Placement = *std::exchange(m_PlacementBeforeFlow, std::nullopt);
  }
  ApplyPlacement();
}

void RectTransform::SetRules(const LayoutRules& rules) {
  if (m_PendingPosition) ApplyPlacement();
  m_Rules = rules;
  ApplyPlacement();
  // New padding moves the children's anchor areas even when the size stays the same.
  ForEachChild(*this, [](RectTransform& child) { child.ApplyPlacement(); });
  MarkLayoutDirty();
}

// What happens below a hidden object concerns nobody above it until it is shown, which marks its parent.
void RectTransform::MarkLayoutDirty() {
  Looks::Changed(Object());
  // Does not stop at a rectangle that is already dirty: ApplyPlacement sets the flag without
  // marking the parents, so a set flag says nothing about them or their cached lengths.
  for (RectTransform* rect = this; rect; rect = rect->m_Parent) {
    rect->m_LayoutDirty = true;
    rect->m_PreferredWidth.reset();
    rect->m_PreferredHeightAtWidth.reset();
    if (!rect->Object().ActiveSelf()) break;
  }
}

void RectTransform::UpdateLayout() {
  for (const RectTransform* rect = this; rect; rect = rect->m_Parent) {
    // A read in the middle of a layout gets what has been placed so far, instead of starting the
    // layout again from inside.
    if (rect->m_Arranging) return;
  }
  // The parent comes first because the anchor area depends on its size. Its Arrange usually deals
  // with this rectangle too.
  if (m_Parent) m_Parent->UpdateLayout();
  if (m_PendingPosition) ApplyPlacement();
  if (!m_LayoutDirty) return;

  // Still dirty, so no parent has seen to it: it is a root, or hidden.
  m_Arranging = true;
  // Arranging is already flagged here because a part asked for its preferred length may read this
  // rectangle. Arrange takes the flag back at its end.
  FitToRules();
  Arrange();
}

LayoutGroup* RectTransform::ActiveFlow() const {
  LayoutGroup* flow = m_Parts.Flow.Get();
  return flow && flow->Enabled() ? flow : nullptr;
}

void RectTransform::Arrange() {
  m_Arranging = true;
  // Cleared before the children are visited, so that a mark made meanwhile is kept for the next
  // layout.
  m_LayoutDirty = false;
  LayoutGroup* flow = ActiveFlow();
  if (flow) flow->Arrange(m_Size);
  ForEachChild(*this, [flow](RectTransform& child) {
    if (child.m_PendingPosition) child.ApplyPlacement();
    // A hidden child gets its waiting position but keeps its dirty flag, and is laid out when it
    // is shown or read.
    if (!child.Object().ActiveSelf()) return;
    // Children in a flow have their size from the group. Fitting may change a size and so set the
    // dirty flag, which is why the flag is tested afterwards.
    if (!flow || child.m_Rules.Floating) child.FitToRules();
    if (child.m_LayoutDirty) child.Arrange();
  });
  m_Arranging = false;
}

void RectTransform::FitToRules() {
  const Vector2 room = AnchorArea().Size();
  Vector2 delta = m_Placement.SizeDelta;
  // Width goes before height, since the height of content can depend on it. A stretched axis keeps
  // its delta, because its length comes from the anchors.
  if (!IsStretched(kHorizontal)) delta.x = WidthIn(room.x);
  if (!IsStretched(kVertical)) delta.y = HeightIn(room.y, IsStretched(kHorizontal) ? m_Size.x : delta.x);
  if (std::exchange(m_Placement.SizeDelta, delta) != delta) ApplyPlacement();
}

void RectTransform::PlaceInFlow(const Rect& slot) {
  if (m_PendingPosition) ApplyPlacement();
  // Only the first placement is saved. On later passes m_Placement already holds what the flow
  // wrote.
  if (!m_PlacementBeforeFlow) m_PlacementBeforeFlow = m_Placement;
  m_Placement.AnchorMin = m_Placement.AnchorMax = {0, 1};
  m_Placement.SizeDelta = slot.Size();
  // The slot is measured from the top left with y downwards, and the margin is added back because
  // AnchorArea takes it off. Without margins, a slot at y 40 and 30 high has its bottom at -70,
  // and with pivot 0.5 Position.y is -55.
  const Vector2 bottomLeft(slot.x - m_Rules.Margin.Left, m_Rules.Margin.Top - slot.y - slot.height);
  m_Placement.Position = bottomLeft + slot.Size() * Pivot();
  ApplyPlacement();
}

float RectTransform::WidthIn(float room) {
  const Length& rule = m_Rules.Size[kHorizontal];
  // Half of a room of 280 is 140, or 120 where Max.x is 120.
  return rule.Type == Length::Kind::Share ? m_Rules.Limit(kHorizontal, room * rule.Value) : PreferredWidth();
}

float RectTransform::HeightIn(float room, float width) {
  const Length& rule = m_Rules.Size[kVertical];
  return rule.Type == Length::Kind::Share ? m_Rules.Limit(kVertical, room * rule.Value) : PreferredHeight(width);
}

float RectTransform::PreferredWidth() {
  if (!m_PreferredWidth) {
    float width = m_Parts.Element ? m_Parts.Element->PreferredWidth() : LayoutElement::kNoPreference;
    const Length& rule = m_Rules.Size[kHorizontal];
    // A negative width from the element means no preference. A Share is measured by its content
    // like Content, as there is no room here to take a fraction of.
    if (width < 0) width = rule.Type == Length::Kind::Fixed ? rule.Value : ContentWidth();
    m_PreferredWidth = m_Rules.Limit(kHorizontal, width);
  }
  return *m_PreferredWidth;
}

float RectTransform::PreferredHeight(float width) {
  // Holds the height for one width only: asked at 200 and then at 150, it measures again and keeps
  // the second.
  if (!m_PreferredHeightAtWidth || m_PreferredHeightAtWidth->x != width) {
    float height = m_Parts.Element ? m_Parts.Element->PreferredHeight() : LayoutElement::kNoPreference;
    const Length& rule = m_Rules.Size[kVertical];
    if (height < 0) height = rule.Type == Length::Kind::Fixed ? rule.Value : ContentHeight(width);
    m_PreferredHeightAtWidth = Vector2(width, m_Rules.Limit(kVertical, height));
  }
  return m_PreferredHeightAtWidth->y;
}

float RectTransform::ContentWidth() {
  float width = m_Parts.Picture ? m_Parts.Picture->PreferredWidth() : 0;
  if (LayoutGroup* flow = ActiveFlow()) return std::max(width, flow->ContentWidth());
  ForEachContentChild(*this, [&](RectTransform& child) {
    // Anchored children may overlap, so the widest counts and not the sum. A child of 80 with
    // margins of 5 and padding of 10 on each side needs 110.
    width = std::max(width, child.PreferredWidth() + child.m_Rules.Margin.Total().x + m_Rules.Padding.Total().x);
  });
  return width;
}

float RectTransform::ContentHeight(float width) {
  float height = m_Parts.Picture ? m_Parts.Picture->PreferredHeight(width) : 0;
  if (LayoutGroup* flow = ActiveFlow()) return std::max(height, flow->ContentHeight(width));
  ForEachContentChild(*this, [&](RectTransform& child) {
    const Vector2 border = child.m_Rules.Margin.Total() + m_Rules.Padding.Total();
    // The height is asked at the width the child gets: in 200 with a border of 30, a stretched
    // child is measured at 170.
    const float childWidth = child.IsStretched(kHorizontal) ? width - border.x : child.WidthIn(width - border.x);
    height = std::max(height, child.PreferredHeight(childWidth) + border.y);
  });
  return height;
}

bool RectTransform::Yields(Axis axis) const {
  // A Fixed or Share length ends the search, whatever lies below it. Under a Content length, one
  // scrolling axis, yielding picture or yielding child is enough.
  if (m_Rules.Size[axis].Type != Length::Kind::Content) return false;
  bool yields = m_Scrolls[axis] || (m_Parts.Picture && m_Parts.Picture->Yields(axis));
  ForEachContentChild(*this, [&](RectTransform& child) { yields = yields || child.Yields(axis); });
  return yields;
}

bool RectTransform::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property == AnimatedProperty::Size) {
    // Reads the stored delta without updating the layout.
    value = Vector4(m_Placement.SizeDelta, 0, 0);
  } else if (property == AnimatedProperty::Offset) {
    value = Vector4(m_Offset, 0, 0);
  } else {
    return false;
  }
  return true;
}

bool RectTransform::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property == AnimatedProperty::Size) {
    // Each axis that changes becomes a fixed length, and the layout is marked.
    SetSizeDelta(Vector2(value));
  } else if (property == AnimatedProperty::Offset) {
    // The waiting position includes the old offset, so it is settled before the offset changes.
    // Later, it would absorb the new offset and the object would not move.
    if (m_PendingPosition) ApplyPlacement();
    m_Offset = Vector2(value);
    ApplyPlacement();
  } else {
    return false;
  }
  return true;
}

VELMORA_DEFINE_COMPONENT(RectTransform);

}  // namespace velmora
