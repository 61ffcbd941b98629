#pragma once

#include <algorithm>

#include "ui/widgets/ListRows.h"

namespace velmora {

// A `LoopList` for lists short enough to show whole: one cell for each row, in a container of any kind, without a
// scroll view of its own. The cells are copies of a hidden pattern, the container's first child unless another is
// given, and are kept, each with its `Row`, from one listing to the next.
//
//   <Column key="Rewards">
//     <Row collector="true"><Text key="Name"/></Row>
//   </Column>
//
//   ShortList<RewardRow> m_Rewards;
//   m_Rewards.Bind(RC().Get("Rewards"), {this, &Self::FillReward});  // void FillReward(RewardRow& row, int index)
//   m_Rewards.Show(CountOf(rewards));
//
// `ShortList<>` hands over the bare `ListCell`.
template <ListRowType Row = ListCell>
class ShortList final {
 public:
  using Cell = ListCell;
  using Filler = typename detail::ListCells<Row>::Filler;

  void Bind(const Handle<SceneObject>& content, Filler fill) { Bind(content, content->Child(0), std::move(fill)); }
  void Bind(const Handle<SceneObject>& content, const Handle<SceneObject>& pattern, Filler fill) {
    m_Content = content;
    m_Pattern = pattern;
    m_Pattern->SetActive(false);
    m_Cells.SetFiller(std::move(fill));
  }

  // Fills the first `count` cells again, each after its `WhileShown()` has ended, and hides the others.
  void Show(int count) {
    count = std::max(count, 0);
    while (static_cast<int>(m_Cells.Size()) < count) m_Cells.Add(m_Pattern, m_Content);
    m_Cells.EndAll();
    m_Shown = count;
    for (int index = 0; index < static_cast<int>(m_Cells.Size()); ++index) {
      ListCell& cell = m_Cells.CellAt(index);
      cell.transform()->SetActive(index < count);
      if (index < count) m_Cells.FillAt(index, index);
    }
  }
  // Call it when the form closes.
  void Clear() { Show(0); }
  int Count() const { return m_Shown; }

 private:
  Handle<SceneObject> m_Content;
  Handle<SceneObject> m_Pattern;
  detail::ListCells<Row> m_Cells;
  int m_Shown = 0;
};

}  // namespace velmora
