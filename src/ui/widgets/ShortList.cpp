/*
 * Shows a whole list with one cell per row: Show clones the hidden pattern until there are enough
 * cells, refills the first ones and hides the rest for later use.
 */
#include "ui/widgets/ShortList.h"

namespace velmora {

void ShortList::Bind(const Handle<SceneObject>& content, const Handle<SceneObject>& pattern, Filler fill) {
  m_Content = content;
  m_Pattern = pattern;
  m_Pattern->SetActive(false);
  m_Fill = std::move(fill);
}

void ShortList::Show(int count) {
  count = std::max(count, 0);
  while (static_cast<int>(m_Cells.size()) < count) m_Cells.push_back(MakeRef<Cell>(m_Pattern->Clone(m_Content)));
  m_Shown = count;
  // Runs over surplus cells too: after 5 rows, a count of 3 hides 2.
  for (int index = 0; index < static_cast<int>(m_Cells.size()); ++index) {
    Cell& cell = *m_Cells[index];
    cell.WhileShown().End();
    cell.transform()->SetActive(index < count);
    if (index < count) m_Fill(cell, index);
  }
}

}  // namespace velmora
