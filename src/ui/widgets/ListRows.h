#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Scope.h"
#include "engine/prefab/ReferenceCollector.h"
#include "ui/widgets/LoopScrollView.h"

namespace velmora {

// One copy of a list's pattern.
class ListCell final : public LoopScrollItem {
 public:
  explicit ListCell(Handle<SceneObject> object) : m_Object(std::move(object)) {}

  Handle<SceneObject> transform() const override { return m_Object; }
  ReferenceCollector& RC() const { return *m_Object->GetComponent<ReferenceCollector>(); }
  // Ends when the cell is filled again or the list is cleared: for its listeners, loads and timers.
  Scope& WhileShown() { return m_WhileShown; }

 private:
  Handle<SceneObject> m_Object;
  Scope m_WhileShown;
};

// The base of a typed row: a class built once over each cell, whose constructor finds the cell's elements and wires
// the controls that do the same on every line. Filling it then only sets what the line shows.
//
//   class RewardRow : public ListRow {
//    public:
//     explicit RewardRow(ListCell& cell) : ListRow(cell), m_Name(RC().Get<Text>("Name")) {}
//     void Show(const Reward& reward) { m_Name->SetText(reward.Name); }
//    private:
//     Handle<Text> m_Name;
//   };
class ListRow : public Trackable {
 public:
  explicit ListRow(ListCell& cell) : m_Cell(cell) {}
  ListRow(const ListRow&) = delete;
  ListRow& operator=(const ListRow&) = delete;

  Handle<SceneObject> Object() const { return m_Cell.transform(); }
  ReferenceCollector& RC() const { return m_Cell.RC(); }
  // Ends when the row is filled again or the list is cleared.
  Scope& WhileShown() { return m_Cell.WhileShown(); }

 private:
  ListCell& m_Cell;
};

// A row type is either the bare cell or a class built from one.
template <class Row>
concept ListRowType = std::same_as<Row, ListCell> || std::constructible_from<Row, ListCell&>;

namespace detail {

// The cells of a list and the row built over each, in the order they were made.
template <ListRowType Row>
class ListCells {
 public:
  using Filler = Delegate<void(Row& row, int index)>;

  size_t Size() const { return m_Cells.size(); }
  ListCell& CellAt(size_t position) { return *m_Cells[position]; }
  const Ref<ListCell>& RefAt(size_t position) const { return m_Cells[position]; }

  // Copies the pattern into `parent` and builds the new cell's row.
  void Add(const Handle<SceneObject>& pattern, const Handle<SceneObject>& parent) {
    m_Cells.push_back(MakeRef<ListCell>(pattern->Clone(parent)));
    if constexpr (!std::is_same_v<Row, ListCell>) m_Rows.push_back(std::make_unique<Row>(*m_Cells.back()));
  }

  // Ends what the cell's last filling started, then fills it for `index`.
  void FillAt(size_t position, int index) {
    ListCell& cell = *m_Cells.at(position);
    cell.WhileShown().End();
    if constexpr (std::is_same_v<Row, ListCell>) {
      m_Fill(cell, index);
    } else {
      m_Fill(*m_Rows[position], index);
    }
  }
  void Fill(const ListCell& cell, int index) {
    size_t position = 0;
    while (position < m_Cells.size() && m_Cells[position].Get() != &cell) ++position;
    FillAt(position, index);  // throws for a cell of another list
  }

  void EndAll() {
    for (const auto& cell : m_Cells) cell->WhileShown().End();
  }

  void SetFiller(Filler fill) { m_Fill = std::move(fill); }

 private:
  std::vector<Ref<ListCell>> m_Cells;
  std::vector<std::unique_ptr<Row>> m_Rows;
  Filler m_Fill;
};

}  // namespace detail

}  // namespace velmora
