#pragma once

#include <span>
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace velmora {

// Sizes and places the shown children of its object. While it is disabled they hang from their anchors.
// After changing a public setting of a shown group, call Transform().MarkLayoutDirty().
class LayoutGroup : public UIBehaviour {
 public:
  enum class Justification : uint8_t { Start, Center, End, Between, Evenly };

  Edges Padding;
  Vector2 Spacing{0, 0};
  Justification Justify = Justification::Start;

  virtual float ContentWidth() = 0;
  virtual float ContentHeight(float width) = 0;
  virtual void Arrange(Vector2 size) = 0;

 protected:
  // Where the first item starts and what is added to each gap, to use up `spare` room.
  struct Distribution {
    float Lead = 0;
    float ExtraGap = 0;
  };

  // The shown items, in order, until the next call: a fresh list on every call of the layout's many passes took more
  // than the passes' own sums.
  std::span<RectTransform* const> Items() const;
  Distribution Distribute(float spare, size_t itemCount) const;

  void OnAttached() override;
  void OnEnable() override { Transform().MarkLayoutDirty(); }
  void OnDisable() override { Transform().MarkLayoutDirty(); }

 private:
  mutable NotCloned<std::vector<RectTransform*>> m_Items;
};

// A row or a column.
class LinearLayout final : public LayoutGroup {
 public:
  VELMORA_COMPONENT(LinearLayout)

  explicit LinearLayout(Axis direction)
      : Direction(direction), Align(direction == kHorizontal ? Alignment::Center : Alignment::Stretch) {}

  Axis Direction;
  Alignment Align;
  bool Wrap = false;

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Arrange(Vector2 size) override;

 private:
  struct Slot {
    RectTransform* Item = nullptr;
    Vector2 Size{0, 0};  // without the item's margin
  };
  using Line = std::vector<Slot>;

  std::vector<Line> RowLines(float width) const;
  Line ColumnLine(float width) const;
  static float Thickness(const Line& row);
  float LengthOf(const Line& line) const;
  void ShareOut(Line& line, float room) const;
  void PlaceLine(Line& line, const Rect& area) const;
};

// Cells of one size, filled line by line.
class GridLayout final : public LayoutGroup {
 public:
  VELMORA_COMPONENT(GridLayout)

  enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  // A width of 0 shares the room between the columns; a height of 0 takes the tallest item.
  Vector2 CellSize{0, 0};
  Constraint Fixed = Constraint::Flexible;
  int FixedCount = 1;

  // CellSize with its zeros worked out, in a grid of that width.
  Vector2 CellSizeAt(float width) const;

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Arrange(Vector2 size) override;

 private:
  float NaturalCellWidth() const;
  Vector2Int Dimensions(int itemCount, float width, float cellWidth) const;
};

// Overrides the size that its object asks of a container.
class LayoutElement : public UIBehaviour {
 public:
  VELMORA_COMPONENT(LayoutElement)

  static constexpr float kNoPreference = -1;

  virtual float PreferredWidth() { return m_Preferred.x; }
  virtual float PreferredHeight() { return m_Preferred.y; }
  void SetPreferredWidth(float width);
  void SetPreferredHeight(float height);

 protected:
  void OnAttached() override;

  Vector2 m_Preferred{kNoPreference, kNoPreference};
};

}  // namespace velmora
