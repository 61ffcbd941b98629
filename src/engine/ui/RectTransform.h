#pragma once

#include <array>
#include <optional>

#include "engine/motion/Animatable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRules.h"

namespace velmora {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class Selectable;

// The rectangle of an interface object. It hangs between two anchors, which are fractions of its parent's rectangle,
// and its object stands at its pivot. Y grows upwards.
//
// Layout is lazy: a change only marks the tree, and reading a size or position brings it up to date.
class RectTransform final : public Component, public IAnimatable {
 public:
  VELMORA_COMPONENT(RectTransform)

  // The interface components of the same object, so that a walk over the tree need not search for them.
  struct Parts {
    Handle<Graphic> Picture;
    Handle<Canvas> OwnCanvas;
    Handle<CanvasGroup> Group;
    Handle<Mask> Clip;
    Handle<Selectable> Control;
    Handle<LayoutGroup> Flow;
    Handle<LayoutElement> Element;
  };

  // Null for an object without a rectangle.
  static RectTransform* Of(const SceneObject& object);

  Vector2 AnchorMin() const { return m_Placement.AnchorMin; }
  Vector2 AnchorMax() const { return m_Placement.AnchorMax; }
  Vector2 Pivot() const { return m_Placement.Pivot; }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchors(Vector2 point) { SetAnchors(point, point); }
  void SetPivot(Vector2 pivot);
  void FillParent();

  // From the anchors to the pivot.
  Vector2 AnchoredPosition();
  void SetAnchoredPosition(Vector2 position);

  // How much larger the rectangle is than the span of its anchors. A length that is set here stops following the
  // content.
  Vector2 SizeDelta();
  void SetSizeDelta(Vector2 delta);

  Vector2 Size();
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  void SetSize(Vector2 size);
  void SetWidth(float width) { SetLength(kHorizontal, width); }
  void SetHeight(float height) { SetLength(kVertical, height); }

  // Measured from the pivot.
  Rect LocalRect();
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners();
  // The pixels it covers, seen through the camera of its canvas.
  Rect ScreenRect();
  // Where a screen point meets the rectangle's plane; none when it is seen edge-on.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint);
  // The same through a given camera; none stands for the overlay.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;

  const LayoutRules& Rules() const { return m_Rules; }
  void SetRules(const LayoutRules& rules);
  void MarkLayoutDirty();
  // Lays out now whatever has changed above and below this rectangle.
  void UpdateLayout();

  // The rest is for containers and for drawing.

  Parts& Siblings() { return m_Parts; }
  const Parts& Siblings() const { return m_Parts; }

  // How the canvas that paints it keeps what it painted. An object that changes again and again paints apart, into a
  // piece of the canvas's list of its own, so that painting it again replays the rest of the canvas.
  struct Keeping {
    // The last frame it was marked in, and in how many frames running, each soon after the one before.
    int64_t MarkedIn = -1;
    int MarkedFrames = 0;
    bool Apart = false;
    // Whether its piece must be painted again, and which painting of which canvas made the piece.
    bool Stale = true;
    const Canvas* KeptBy = nullptr;
    uint64_t Painting = 0;
  };
  Keeping& Kept() const { return m_Kept; }
  RectTransform* Parent() const { return m_Parent; }
  // As of the last layout.
  Rect CurrentRect() const;
  bool IsLayoutDirty() const { return m_LayoutDirty; }

  // The size it would like, margins aside. The height depends on the width, since texts wrap.
  float PreferredWidth();
  float PreferredHeight(float width);
  // Whether it can do with less than that: a text can wrap and a scroll view can scroll.
  bool Yields(Axis axis) const;
  void SetScrolls(Axis axis, bool scrolls) { m_Scrolls[axis] = scrolls; }
  // The length that its rules give it in a parent with that much room.
  float WidthIn(float room);
  float HeightIn(float room, float width);
  // Puts it at `slot`, which is measured right and down from the parent's top-left corner.
  void PlaceInFlow(const Rect& slot);

  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 protected:
  void Remap(const CloneMap& map) override;
  void OnAttached() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override { MarkLayoutDirty(); }
  void OnLocalPositionSet() override;

 private:
  struct Placement {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 Position{0, 0};
    Vector2 SizeDelta{100, 100};
  };

  void SetLength(Axis axis, float length);
  bool IsStretched(Axis axis) const { return AnchorMin()[axis] != AnchorMax()[axis]; }
  Rect AnchorArea() const;
  Vector2 AnchorPoint() const;
  void ApplyPlacement();
  LayoutGroup* ActiveFlow() const;
  float ContentWidth();
  float ContentHeight(float width);
  void Arrange();
  void FitToRules();

  Placement m_Placement;
  // What a layout group has overwritten; it comes back when the object moves to another parent.
  std::optional<Placement> m_PlacementBeforeFlow;
  // An animation's shift, on top of wherever the layout puts it.
  Vector2 m_Offset;
  // A local position that code set while the parent was still to be laid out; the next ApplyPlacement reads it.
  std::optional<Vector2> m_PendingPosition;
  LayoutRules m_Rules;
  Parts m_Parts;
  RectTransform* m_Parent = nullptr;
  Vector2 m_Size{100, 100};
  std::optional<float> m_PreferredWidth;
  std::optional<Vector2> m_PreferredHeightAtWidth;
  bool m_Scrolls[2] = {false, false};
  bool m_LayoutDirty = true;
  bool m_Arranging = false;
  bool m_Moving = false;
  mutable Keeping m_Kept;
};

}  // namespace velmora
