#pragma once

#include "ui/widgets/ListRows.h"

namespace velmora {

// A recycling list whose cells are copies of the one cell that its template holds. Each cell gets one `Row`, built
// when the cell is made and kept while the list lives; the filler gets the row and the index it is to show:
//
//   <ScrollView key="Ranks" grow="1">
//     <Grid columns="1" gap="12">
//       <Row collector="true" h="120"><Text key="Name"/></Row>
//     </Grid>
//   </ScrollView>
//
//   LoopList<RankRow> m_Ranks;
//   m_Ranks.Bind(RC().Get("Ranks"), {this, &Self::FillRank});   // void FillRank(RankRow& row, int index)
//   m_Ranks.Show(CountOf(ranks));
//
// `LoopList<>` hands over the bare `ListCell`.
template <ListRowType Row = ListCell>
class LoopList final : private LoopScrollViewDelegate {
 public:
  using Cell = ListCell;
  using Filler = typename detail::ListCells<Row>::Filler;

  void Bind(const Handle<SceneObject>& scrollView, Filler fill) {
    m_View = MakeRef<LoopScrollView>(scrollView);
    m_Pattern = m_View->Content()->Child(0);
    m_Pattern->SetActive(false);
    m_Cells.SetFiller(std::move(fill));
  }
  // Without `keepPosition` the list returns to its start.
  void Show(int count, bool keepPosition = false) { m_View->InitContentSize(count, *this, keepPosition); }
  void MoveToIndex(int index) { m_View->MoveToIndex(index); }
  // Call it when the form closes. The cells and their rows are kept for the next opening.
  void Clear() { m_View->CleanContent(); }

 private:
  void ReloadItem(LoopScrollView&, LoopScrollItem& item, int index) override {
    m_Cells.Fill(static_cast<ListCell&>(item), index);
  }
  void CreateItem(LoopScrollView&, const Handle<SceneObject>& parent, int count, LoopScrollItems& ownerList) override {
    for (int i = 0; i < count; ++i) {
      if (ownerList.size() == m_Cells.Size()) m_Cells.Add(m_Pattern, parent);
      ownerList.push_back(m_Cells.RefAt(ownerList.size()));
    }
  }
  void CleanItem(LoopScrollView&, const LoopScrollItems&) override {
    m_Cells.EndAll();
    for (size_t position = 0; position < m_Cells.Size(); ++position) {
      if (const auto object = m_Cells.CellAt(position).transform()) object->SetActive(false);
    }
  }

  Ref<LoopScrollView> m_View;
  Handle<SceneObject> m_Pattern;
  detail::ListCells<Row> m_Cells;
};

}  // namespace velmora
