#pragma once

#include "ui/widgets/LoopList.h"

namespace velmora {

// A `LoopList` for lists short enough to show whole: one cell for each row, in a container of any kind, without a
// scroll view of its own. The cells are copies of a hidden pattern, the container's first child unless another is
// given, and are kept from one listing to the next.
//
//   <Column key="Rewards">
//     <Row collector="true"><Text key="Name"/></Row>
//   </Column>
//
//   m_Rewards.Bind(RC().Get("Rewards"), {this, &Self::FillReward});  // FillReward(ShortList::Cell&, int index)
//   m_Rewards.Show(CountOf(rewards));
class ShortList final {
 public:
  using Cell = LoopList::Cell;
  using Filler = LoopList::Filler;

  void Bind(const Handle<SceneObject>& content, Filler fill) { Bind(content, content->Child(0), std::move(fill)); }
  void Bind(const Handle<SceneObject>& content, const Handle<SceneObject>& pattern, Filler fill);
  // Fills the first `count` cells again, each after its `WhileShown()` has ended, and hides the others.
  void Show(int count);
  // Call it when the form closes.
  void Clear() { Show(0); }
  int Count() const { return m_Shown; }

 private:
  Handle<SceneObject> m_Content;
  Handle<SceneObject> m_Pattern;
  Filler m_Fill;
  std::vector<Ref<Cell>> m_Cells;
  int m_Shown = 0;
};

}  // namespace velmora
