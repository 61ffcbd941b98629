#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRules.h"

namespace velmora {

class GridLayout;
class LoopScrollView;
class ScrollView;

// A cell of a recycling list.
class LoopScrollItem {
 public:
  virtual ~LoopScrollItem() = default;
  virtual Handle<SceneObject> transform() const = 0;
};

using LoopScrollItems = std::vector<Ref<LoopScrollItem>>;

// Supplies and fills the cells. It must outlive the list's content. LoopList is one that needs no code.
class LoopScrollViewDelegate {
 public:
  virtual ~LoopScrollViewDelegate() = default;
  virtual void ReloadItem(LoopScrollView& scrollView, LoopScrollItem& item, int index) = 0;
  // Appends `count` cells to `ownerList`. The list parents and places them.
  virtual void CreateItem(LoopScrollView& scrollView, const Handle<SceneObject>& parent, int count,
                          LoopScrollItems& ownerList) = 0;
  virtual void CleanItem(LoopScrollView& scrollView, const LoopScrollItems& itemList) = 0;
};

// Shows a list of any length with just enough cells for the visible lines and two more. A line that scrolls out of
// sight moves to the other end and is filled anew.
//
// The object is a ScrollView whose content is a Grid with `columns` (upright) or `rows` (sideways).
class LoopScrollView final : public Trackable {
 public:
  explicit LoopScrollView(const Handle<SceneObject>& go);

  // The size that the cells are drawn for; they are scaled to the grid's. Zero means the grid's own.
  Vector2 ElementSize{0, 0};

  // Fills every cell. Without `keepLast` the list returns to its start.
  void InitContentSize(int count, LoopScrollViewDelegate& scrollViewDelegate, bool keepLast = false);
  // Puts the item's line first, as far as the end of the list allows.
  void MoveToIndex(int index);
  // Hands the cells back to the delegate.
  void CleanContent();

  const LoopScrollItems& ChildList() const { return m_ChildList; }
  Handle<SceneObject> Content() const;

 private:
  static constexpr int kNoIndex = -1;

  void FitToViewport();
  void MeasureCell();
  void EnsureCells(int count);
  void ShapeCell(SceneObject& cell) const;
  void OnScrolled();
  void ShowVisibleLines(bool refillAll);
  void ShowCell(size_t cell, int index);
  void ScrollTo(float distance);
  float ScrolledDistance() const;
  float Pitch() const;
  int PerLine() const;

  Handle<ScrollView> m_ScrollRect;
  Handle<GridLayout> m_Grid;
  LoopScrollViewDelegate* m_Delegate = nullptr;
  Axis m_Axis = kVertical;
  LoopScrollItems m_ChildList;
  std::vector<int> m_IndexOfCell;
  int m_MaxCount = 0;
  Vector2 m_ViewSize{0, 0};
  Vector2 m_CellSize{0, 0};
  float m_ContentLength = 0;
};

}  // namespace velmora
