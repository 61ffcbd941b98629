/*
 * Lends cells to a LoopScrollView and has the filler write items into them. Cells are cloned from
 * a hidden pattern on demand and stay in m_Cells after CleanItem, so a later CreateItem hands them
 * out again.
 */
#include "ui/widgets/LoopList.h"

namespace velmora {

void LoopList::Bind(const Handle<SceneObject>& scrollView, Filler fill) {
  m_View = MakeRef<LoopScrollView>(scrollView);
  m_Pattern = m_View->Content()->Child(0);
  m_Pattern->SetActive(false);
  m_Fill = std::move(fill);
}

void LoopList::ReloadItem(LoopScrollView&, LoopScrollItem& item, int index) {
  auto& cell = static_cast<Cell&>(item);
  cell.WhileShown().End();
  m_Fill(cell, index);
}

void LoopList::CreateItem(LoopScrollView&, const Handle<SceneObject>& parent, int count, LoopScrollItems& ownerList) {
  for (int i = 0; i < count; ++i) {
    // With 6 kept cells and an empty ownerList, a count of 8 reuses 6 and clones 2.
    if (ownerList.size() == m_Cells.size()) m_Cells.push_back(MakeRef<Cell>(m_Pattern->Clone(parent)));
    ownerList.push_back(m_Cells[ownerList.size()]);
  }
}

void LoopList::CleanItem(LoopScrollView&, const LoopScrollItems&) {
  for (const auto& cell : m_Cells) {
    cell->WhileShown().End();
    if (const auto object = cell->transform()) object->SetActive(false);
  }
}

}  // namespace velmora
