/*
 * Shares a limited capacity among rows of soldiers. Single choices and the quick rules all end in
 * the private Select, which holds an amount to the row's maximum and to the room left, while
 * SetCapacity trims the rows itself. The capacity starts at 0, so nothing can be selected before
 * SetCapacity has run.
 */
#include "world/march/SoldierChoice.h"

#include <algorithm>

namespace velmora {

void SoldierChoice::SetCapacity(int capacity) {
  m_Capacity = std::max(capacity, 0);
  // Amounts of 60, 50 and 20 under a new capacity of 100 become 60, 40 and 0.
  int room = m_Capacity;
  for (Row& row : m_Rows) {
    row.SelectedAmount = std::min(row.SelectedAmount, room);
    room -= row.SelectedAmount;
  }
}

void SoldierChoice::Select(int armyId, int amount) {
  const auto row = std::ranges::find(m_Rows, armyId, &Row::ArmyId);
  if (row != m_Rows.end()) Select(*row, amount);
}

void SoldierChoice::Select(Row& row, int amount) {
  // The row's own amount counts as free, since the new amount replaces it and is not added to it.
  const int room = m_Capacity - (Total() - row.SelectedAmount);
  row.SelectedAmount = std::max(std::min({amount, row.AmountMax, room}), 0);
}

void SoldierChoice::QuickSelect(Rule rule) {
  ClearSelect();
  switch (rule) {
    case Rule::MostLoad: return FillByHighest(&Row::ArmyWeight);
    case Rule::HighestLevel: return FillByHighest(&Row::ArmyLevel);
    case Rule::Fastest: return FillByHighest(&Row::ArmySpeed);
    default: return SpreadEvenly();
  }
}

void SoldierChoice::ClearSelect() {
  for (Row& row : m_Rows) row.SelectedAmount = 0;
}

// What a row cannot take is shared among the others in the next pass.
void SoldierChoice::SpreadEvenly() {
  const auto hasMore = [](const Row& row) { return row.SelectedAmount < row.AmountMax; };
  while (Total() < m_Capacity && std::ranges::any_of(m_Rows, hasMore)) {
    const int pending = static_cast<int>(std::ranges::count_if(m_Rows, hasMore));
    // For a capacity of 100 and maxima of 10, 80 and 80, the first share of 33 gives 10, 33 and
    // 33, and the next of 12 gives 10, 45 and 45. The minimum of 1 keeps the loop moving when
    // fewer places than rows are left.
    const int share = std::max((m_Capacity - Total()) / pending, 1);
    for (Row& row : m_Rows) Select(row, row.SelectedAmount + share);
  }
}

template <class Key>
void SoldierChoice::FillByHighest(Key Row::*key) {
  // A copy is sorted, so the rows keep their own order; equal keys are filled in that order.
  std::vector<Row> order = m_Rows;
  std::ranges::stable_sort(order, std::ranges::greater(), key);
  for (const Row& row : order) Select(row.ArmyId, row.AmountMax);
}

int SoldierChoice::Total() const {
  int total = 0;
  for (const Row& row : m_Rows) total += row.SelectedAmount;
  return total;
}

float SoldierChoice::Power() const {
  float power = 0;
  for (const Row& row : m_Rows) power += row.Battlepower * static_cast<float>(row.SelectedAmount);
  return power;
}

OrderedMap<int, int> SoldierChoice::Selected() const {
  OrderedMap<int, int> selected;
  for (const Row& row : m_Rows) {
    if (row.SelectedAmount > 0) selected[row.ArmyId] = row.SelectedAmount;
  }
  return selected;
}

}  // namespace velmora
