/*
 * Shows a long list through a ring of reused cells. InitContentSize stores the count and the
 * delegate, sizes content and ring in FitToViewport, then fills through ShowVisibleLines. Scroll
 * events arrive in OnScrolled and refill just the cells whose item changed, unless the view was
 * resized. m_IndexOfCell remembers which item each cell of m_ChildList holds, so the two must stay
 * equally long. A delegate may call CleanContent even while it is filling a cell.
 */
#include "ui/widgets/LoopScrollView.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace velmora {
namespace {

constexpr int kSpareLines = 2;
constexpr Vector2 kTopLeft{0, 1};

// Exactly one direction may scroll, and the grid must fix the count across it.
bool IsRecyclable(const ScrollView& view, const GridLayout& grid) {
  using enum GridLayout::Constraint;
  return view.Horizontal != view.Vertical && grid.Fixed == (view.Vertical ? FixedColumnCount : FixedRowCount);
}

}  // namespace

LoopScrollView::LoopScrollView(const Handle<SceneObject>& go)
    : m_ScrollRect(go->GetComponent<ScrollView>()), m_Grid(go->GetComponentInChildren<GridLayout>(true)) {
  // The grid must not lay out the cells, since ShowCell places them from its numbers.
  if (m_Grid) m_Grid->SetEnabled(false);
  if (!m_ScrollRect || !m_Grid || !IsRecyclable(*m_ScrollRect, *m_Grid)) {
    Log::Error("不能设置为纵横向都可以滑动,请检查ScrollRect和GridLayout配置");
  }
  if (m_Grid && m_Grid->Fixed == GridLayout::Constraint::FixedRowCount) m_Axis = kHorizontal;
}

Handle<SceneObject> LoopScrollView::Content() const { return m_Grid ? &m_Grid->Object() : nullptr; }

void LoopScrollView::InitContentSize(int count, LoopScrollViewDelegate& scrollViewDelegate, bool keepLast) {
  if (!m_ScrollRect || !m_Grid || m_Grid->Fixed == GridLayout::Constraint::Flexible) return;
  // Taken before FitToViewport, which may create the first cells and so make the list look as if
  // it had been shown before.
  const bool keep = keepLast && !m_ChildList.empty();
  m_MaxCount = std::max(count, 0);
  m_Delegate = &scrollViewDelegate;
  // Each new count comes through here, but the list listens once.
  const Delegate<void(Vector2)> onScrolled(this, &LoopScrollView::OnScrolled);
  if (!m_ScrollRect->OnValueChanged.Contains(onScrolled)) m_ScrollRect->OnValueChanged.Add(onScrolled);

  FitToViewport();
  // A kept position is touched only if the list has become too short for it: scrolled 500 into a
  // length of 600 with a view of 400, it goes back to 200.
  if (!keep || ScrolledDistance() > m_ContentLength - m_ViewSize[m_Axis]) ScrollTo(keep ? ScrolledDistance() : 0);
  ShowVisibleLines(true);
}

void LoopScrollView::MoveToIndex(int index) {
  if (m_ChildList.empty() || !m_Grid) return;
  ScrollTo(Pitch() * static_cast<float>(index / PerLine()));
  ShowVisibleLines(true);
}

void LoopScrollView::CleanContent() {
  if (m_ScrollRect) m_ScrollRect->OnValueChanged.Remove(this, &LoopScrollView::OnScrolled);
  // The emptied table stops a ShowVisibleLines loop that is still running. The delegate and the
  // cells are let go before CleanItem runs, so a second call does nothing.
  m_IndexOfCell.clear();
  if (m_Delegate) std::exchange(m_Delegate, nullptr)->CleanItem(*this, std::exchange(m_ChildList, {}));
}

void LoopScrollView::FitToViewport() {
  RectTransform& content = m_Grid->Transform();
  RectTransform& viewport = m_ScrollRect->Viewport();
  // One spacing is taken off because the pitch of the last line includes one too many: 5 lines of
  // 100 with spacing 10 and padding 20 need 5 * 110 + 10 = 560.
  const float padding = m_Grid->Padding.Total()[m_Axis] - m_Grid->Spacing[m_Axis];
  const auto viewSize = [&] { return viewport.Size() - viewport.Rules().Padding.Total(); };
  m_ViewSize = viewSize();
  MeasureCell();

  // The content's length comes first, since a view that is as long as its content allows depends on it.
  const int lineCount = (m_MaxCount + PerLine() - 1) / PerLine();
  m_ContentLength = Pitch() * static_cast<float>(lineCount) + padding;
  // With pivot and anchors at the top left, the content's anchored position is, but for its sign,
  // the scrolled distance.
  content.SetPivot(kTopLeft);
  content.SetAnchors(kTopLeft, m_Axis == kVertical ? Vector2(1, 1) : kTopLeft);
  if (m_Axis == kVertical) {
    content.SetSize({m_ViewSize.x, std::max(m_ContentLength, 0.0f)});
  } else {
    content.SetSize({std::max(m_ContentLength, 0.0f), m_ViewSize.y});
  }
  m_ViewSize = viewSize();

  const int visibleLines = std::max(CeilToInt((m_ViewSize[m_Axis] - padding) / Pitch()), 0);
  EnsureCells(PerLine() * (visibleLines + kSpareLines));
  for (const auto& cell : m_ChildList) ShapeCell(*cell->transform());
}

// A length that the grid leaves open is that of the first cell, or across the list a share of the view.
void LoopScrollView::MeasureCell() {
  const Axis across = m_Axis == kVertical ? kHorizontal : kVertical;
  m_CellSize = m_Grid->CellSize;
  if (m_CellSize[across] <= 0) {
    // A view of 640 with padding 20, spacing 10 and 3 columns gives 630 / 3 - 10 = 200 for each
    // cell.
    const float room = (m_ViewSize - m_Grid->Padding.Total() + m_Grid->Spacing)[across];
    m_CellSize[across] = room / static_cast<float>(PerLine()) - m_Grid->Spacing[across];
  }
  if (m_CellSize[m_Axis] > 0) return;
  EnsureCells(PerLine());
  if (m_ChildList.empty()) return;
  const auto first = m_ChildList.front()->transform()->GetComponent<RectTransform>();
  m_CellSize[m_Axis] = m_Axis == kVertical ? first->PreferredHeight(m_CellSize.x) : first->PreferredWidth();
}

void LoopScrollView::EnsureCells(int count) {
  const int known = CountOf(m_ChildList);
  if (known >= count) return;
  m_Delegate->CreateItem(*this, Content(), count - known, m_ChildList);
  for (int i = known; i < CountOf(m_ChildList); ++i) Utility::UI::AttachChild(Content(), m_ChildList[i]->transform());
  // A longer ring maps items to other cells (item 7 goes from cell 1 of 6 to cell 7 of 9), so all
  // entries are forgotten and the next pass refills them.
  m_IndexOfCell.assign(m_ChildList.size(), kNoIndex);
}

void LoopScrollView::ShapeCell(SceneObject& cell) const {
  const bool isScaled = ElementSize.x > 0 && ElementSize.y > 0;
  const auto rect = cell.GetComponent<RectTransform>();
  rect->SetAnchors(kTopLeft);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSize(isScaled ? ElementSize : m_CellSize);
  cell.SetLocalScale(isScaled ? Vector3(m_CellSize / ElementSize, 1) : Vector3(1));
}

void LoopScrollView::OnScrolled() {
  RectTransform& viewport = m_ScrollRect->Viewport();
  const bool resized = viewport.Size() - viewport.Rules().Padding.Total() != m_ViewSize;
  if (resized) FitToViewport();
  // After a resize the items that stay must be placed anew too, and ShowCell does that.
  ShowVisibleLines(resized);
}

// The ring of cells covers the lines nearest to the middle of the view. An item always takes the same cell of the
// ring, so scrolling refills only the lines that come in.
void LoopScrollView::ShowVisibleLines(bool refillAll) {
  const int ringLines = CountOf(m_ChildList) / PerLine();
  const float lead = m_Axis == kVertical ? m_Grid->Padding.Top : m_Grid->Padding.Left;
  const float middleLine = (ScrolledDistance() + (m_ViewSize[m_Axis] - m_CellSize[m_Axis]) / 2 - lead) / Pitch();
  const int firstIndex = PerLine() * Clamp(CeilToInt(middleLine - static_cast<float>(ringLines) / 2), 0, m_MaxCount);
  const int ringSize = ringLines * PerLine();
  for (int index = firstIndex; index < firstIndex + ringSize; ++index) {
    const size_t cell = index % ringSize;
    if (cell >= m_IndexOfCell.size()) return;  // the delegate has cleaned the list meanwhile
    if (std::exchange(m_IndexOfCell[cell], index) != index || refillAll) ShowCell(cell, index);
  }
}

void LoopScrollView::ShowCell(size_t cell, int index) {
  // This reference keeps the item alive if the delegate cleans the list while filling it.
  const Ref<LoopScrollItem> item = m_ChildList[cell];
  const Handle<SceneObject> object = item->transform();
  object->SetActive(index < m_MaxCount);
  if (index >= m_MaxCount) return;

  const Vector2 inLine(index % PerLine(), index / PerLine());
  const Vector2 place = m_Axis == kVertical ? inLine : Vector2(inLine.y, inLine.x);
  const Vector2 center =
      Vector2(m_Grid->Padding.Left, m_Grid->Padding.Top) + place * (m_CellSize + m_Grid->Spacing) + m_CellSize / 2.0f;
  object->GetComponent<RectTransform>()->SetAnchoredPosition({center.x, -center.y});
  m_Delegate->ReloadItem(*this, *item, index);
}

void LoopScrollView::ScrollTo(float distance) {
  // The lower bound is applied last, so a list shorter than its view (300 - 500 = -200) stays at
  // 0.
  distance = std::max(std::min(distance, m_ContentLength - m_ViewSize[m_Axis]), 0.0f);
  m_Grid->Transform().SetAnchoredPosition(m_Axis == kVertical ? Vector2(0, distance) : Vector2(-distance, 0));
  m_ScrollRect->StopMovement();
}

float LoopScrollView::ScrolledDistance() const {
  const Vector2 position = m_Grid->Transform().AnchoredPosition();
  return m_Axis == kVertical ? position.y : -position.x;
}

// At least 1, since it is a divisor and a cell may still have no length.
float LoopScrollView::Pitch() const { return std::max(m_CellSize[m_Axis] + m_Grid->Spacing[m_Axis], 1.0f); }

int LoopScrollView::PerLine() const { return m_Grid->FixedCount; }

}  // namespace velmora
