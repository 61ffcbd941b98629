#pragma once

#include <string>

#include "game/HotfixGameEventArgs.h"

namespace velmora {

struct EAMoneyChangeArgs : HotfixGameEventArgs<EAMoneyChangeArgs> {
  std::string MoneyType;
  int MoneyCount = 0;
};

// An amount that announces its changes. The player's real balances are in the currency model.
class Money {
 public:
  explicit Money(std::string type) : m_Type(std::move(type)) {}

  const std::string& Type() const { return m_Type; }
  int Count() const { return m_Count; }
  void SetCount(int count) {
    m_Count = count;
    EAMoneyChangeArgs::Fire(m_Type, count);
  }

 private:
  std::string m_Type;
  int m_Count = 0;
};

}  // namespace velmora
