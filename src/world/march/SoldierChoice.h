#pragma once

#include <vector>

#include "base/OrderedMap.h"

namespace velmora {

// How many soldiers of each kind sail. No row ever has more than the garrison holds, nor all more than the fleet does.
class SoldierChoice {
 public:
  struct Row {
    int ArmyId = 0;
    int AmountMax = 0;
    int ArmyLevel = 0;
    int ArmyWeight = 0;
    float ArmySpeed = 0;
    float Battlepower = 0;
    int SelectedAmount = 0;
  };

  // In the order of the march form's drop-down.
  enum class Rule { EvenSpread, MostLoad, HighestLevel, Fastest };

  SoldierChoice() = default;
  explicit SoldierChoice(std::vector<Row> rows) : m_Rows(std::move(rows)) {}

  const std::vector<Row>& Rows() const { return m_Rows; }
  // What no longer fits is taken from the last rows.
  void SetCapacity(int capacity);
  // As many of them as fit.
  void Select(int armyId, int amount);
  void QuickSelect(Rule rule);
  void ClearSelect();

  int Total() const;
  float Power() const;
  // The counts above 0, by soldier id.
  OrderedMap<int, int> Selected() const;

 private:
  void Select(Row& row, int amount);
  void SpreadEvenly();
  template <class Key>
  void FillByHighest(Key Row::*key);

  std::vector<Row> m_Rows;
  int m_Capacity = 0;
};

}  // namespace velmora
