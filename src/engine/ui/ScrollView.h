#pragma once

#include "base/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIBehaviour.h"

namespace velmora {

// Moves a content that is larger than its own rectangle, by drags, flings and the wheel.
class ScrollView : public UIBehaviour, public IDragHandler, public IWheelHandler {
 public:
  VELMORA_COMPONENT(ScrollView)

  // What happens at the ends of the content.
  enum class Movement : uint8_t { Free, Elastic, Clamped };

  Handle<RectTransform> Content;
  // An indicator that travels within its parent. It is hidden while everything fits.
  Handle<RectTransform> Thumb;
  bool Horizontal = false;
  bool Vertical = true;
  Movement MovementType = Movement::Elastic;
  bool Inertia = true;
  // In canvas units for each second.
  Vector2 Velocity{0, 0};

  // Raised with the normalized position, at most once a frame, after the content has moved or changed its size.
  Signal<Vector2> OnValueChanged;

  RectTransform& Viewport() const { return Transform(); }
  bool IsDragging() const { return m_Dragging; }
  void StopMovement() { Velocity = {0, 0}; }

  // 0 shows the left or bottom end of the content, 1 the right or top end.
  Vector2 NormalizedPosition();
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(kHorizontal, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kVertical, position); }
  // Scrolls just far enough to show something inside the content.
  void Reveal(RectTransform& item);

  bool WantsDrag(const PointerEventData& event) const override;
  void OnInitializePotentialDrag(const PointerEventData&) override { StopMovement(); }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData&) override { m_Dragging = false; }
  void OnWheel(float notches) override;

 protected:
  void Remap(const CloneMap& map) override { map(Content, Thumb); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(Axis axis) const { return axis == kHorizontal ? Horizontal : Vertical; }
  Rect ViewRect() const;
  Rect BoundsOf(RectTransform& rect) const;
  Rect ContentRect() const;
  Vector2 Overshoot(Vector2 shift) const;
  void MoveBy(Vector2 shift);
  void SetNormalizedPosition(Axis axis, float position);
  void Coast(float seconds);
  void ShowThumb();

  bool m_Dragging = false;
  Vector2 m_DragStartPointer{0, 0};
  Vector2 m_DragStartContent{0, 0};
  Vector2 m_LastPosition{0, 0};
  Rect m_LastContentRect;
  Rect m_LastViewRect;
};

}  // namespace velmora
