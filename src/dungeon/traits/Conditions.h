#pragma once

#include <string>

#include "dungeon/traits/Condition.h"

// The two conditions that code outside the tables needs to know.
namespace velmora::pve {

// Holds once every m_Round rounds.
class CC_RoundTime final : public Condition {
 public:
  void Setup(const IPveEntity& owner) override;
  bool Check() override;
  // The rounds still to go.
  int GetRound() const;
  // Counts from the current round. Only the first call has an effect.
  void ResetRound();

 private:
  void StartCounting();

  int m_Round = 1;
  int m_StartRound = 0;
  int m_RoundPass = 0;
  int m_LastCalculateRound = 0;
  bool m_IsFirstInit = false;
  PVE_PARAMS(m_Round);

 public:
  void Fields(Archive& archive) override;
};

// Holds when a named value of the run has reached a number. Made by code only.
class GlobalDictionaryCondition final : public Condition {
 public:
  explicit GlobalDictionaryCondition(std::string key = {}, int value = 0) : m_Key(std::move(key)), m_Value(value) {}
  bool Check() override;

 private:
  bool ReadParams(ParamCells) override { return false; }

  std::string m_Key;
  int m_Value;
  PVE_SAVED(Condition, m_Key, m_Value);
};

}  // namespace velmora::pve
