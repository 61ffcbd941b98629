#pragma once

#include "base/Scope.h"
#include "engine/prefab/ReferenceCollector.h"
#include "ui/widgets/LoopScrollView.h"

namespace velmora {

// A recycling list whose cells are copies of the one cell that its template holds:
//
//   <ScrollView key="Ranks" grow="1">
//     <Grid columns="1" gap="12">
//       <Row collector="true" h="120"><Text key="Name"/></Row>
//     </Grid>
//   </ScrollView>
//
//   m_Ranks.Bind(RC().Get("Ranks"), {this, &Self::FillRank});   // void FillRank(LoopList::Cell& cell, int index)
//   m_Ranks.Show(CountOf(ranks));
class LoopList final : private LoopScrollViewDelegate {
 public:
  class Cell final : public LoopScrollItem {
   public:
    explicit Cell(Handle<SceneObject> object) : m_Object(std::move(object)) {}

    Handle<SceneObject> transform() const override { return m_Object; }
    ReferenceCollector& RC() const { return *m_Object->GetComponent<ReferenceCollector>(); }
    // Ends when the cell is filled again or the list is cleared: for its listeners, loads and timers.
    Scope& WhileShown() { return m_WhileShown; }

   private:
    Handle<SceneObject> m_Object;
    Scope m_WhileShown;
  };

  using Filler = Delegate<void(Cell& cell, int index)>;

  void Bind(const Handle<SceneObject>& scrollView, Filler fill);
  // Without `keepPosition` the list returns to its start.
  void Show(int count, bool keepPosition = false) { m_View->InitContentSize(count, *this, keepPosition); }
  void MoveToIndex(int index) { m_View->MoveToIndex(index); }
  // Call it when the form closes. The cells are kept for the next opening.
  void Clear() { m_View->CleanContent(); }

 private:
  void ReloadItem(LoopScrollView& scrollView, LoopScrollItem& item, int index) override;
  void CreateItem(LoopScrollView& scrollView, const Handle<SceneObject>& parent, int count,
                  LoopScrollItems& ownerList) override;
  void CleanItem(LoopScrollView& scrollView, const LoopScrollItems& itemList) override;

  Ref<LoopScrollView> m_View;
  Handle<SceneObject> m_Pattern;
  Filler m_Fill;
  std::vector<Ref<Cell>> m_Cells;
};

}  // namespace velmora
