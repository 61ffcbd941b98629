/*
 * Answers yes or no to questions about the run, such as its round, its depth, the hero's HP or the
 * outcome of a chance. Setup must come before the first Check, because it links a condition to the
 * run and its owner and, in some classes, sets the starting values. Some conditions only compare
 * current values. Others keep a count or a rising rate between tests and save it, so how often
 * Check is called shapes their answers. Two templates measure progress by layer or by row, and
 * RegisterConditions enters each variant under its own name.
 */
#include "dungeon/traits/Conditions.h"

#include "dungeon/Rules.h"
#include "dungeon/save/SavedRounds.h"

namespace velmora::pve {

void Condition::Setup(const IPveEntity& owner) {
  pve = owner.pve;
  m_OwnerSerialId = owner.serialId;
}

bool CheckAll(const std::vector<Ref<Condition>>& conditions) {
  // An empty list passes. Conditions after a failing one are not tested, so their counters stay
  // put and they draw nothing: the order of the list matters.
  return std::ranges::all_of(conditions, [](const auto& condition) { return condition->Check(); });
}

void CC_RoundTime::Setup(const IPveEntity& owner) {
  Condition::Setup(owner);
  StartCounting();
}

// Check ignores the start round itself. Set up in round 5, the count begins in round 6; in a dark
// room the start is put at 4, so round 5 already counts.
void CC_RoundTime::StartCounting() { m_StartRound = Data().currentRound - (Data().IsDarkroom ? 1 : 0); }

void CC_RoundTime::ResetRound() {
  // The exchange sets the flag and yields its old value, so later calls change nothing. Rounds
  // already in m_RoundPass are kept.
  if (!std::exchange(m_IsFirstInit, true)) StartCounting();
}

int CC_RoundTime::GetRound() const {
  const auto owner = pve->GetEntity(m_OwnerSerialId);
  // Hooks may lengthen the wait for this owner. Once the owner is gone, the plain m_Round applies.
  const int extra = owner ? pve->hooks.Sum(&IOnAttendantAddMonsterCD::OnAttendantAddMonsterCD, *owner) : 0;
  return extra + m_Round - m_RoundPass;
}

// Counts rounds in which it was tested, not rounds elapsed, and outside a dark room at most one
// per round. With m_Round 3, no extra from hooks and a start in round 5, rounds 6 and 7 fail,
// round 8 passes and clears the count, and round 11 is the next to pass.
bool CC_RoundTime::Check() {
  const int round = Data().currentRound;
  // A dark room counts its rounds from 1 again, so there every test counts.
  if ((m_LastCalculateRound >= round && !Data().IsDarkroom) || round == m_StartRound) return false;
  ++m_RoundPass;
  m_LastCalculateRound = round;
  if (GetRound() > 0) return false;
  m_RoundPass = 0;
  return true;
}

void CC_RoundTime::Fields(Archive& archive) {
  Condition::Fields(archive);
  PVE_VISIT(archive, m_StartRound, m_RoundPass, m_LastCalculateRound, m_IsFirstInit);
  KeepRounds(archive, m_RoundPass);
  KeepPastRound(archive, m_LastCalculateRound);
}

bool GlobalDictionaryCondition::Check() { return ValueOr(Data().globalDictionary, m_Key) >= m_Value; }

namespace {

using EntityHelper::CompareTwoParamsByCompareTypeDefine;

// What a periodic condition measures progress by.
using Measure = int PveData::*;
constexpr Measure kByLayer = &PveData::currentDataLayer;
constexpr Measure kByRow = &PveData::currentRow;

// Nothing for a period of 0.
std::optional<int> PlaceInPeriod(int at, int start, bool absolute, int period) {
  // The remainder counts from 0. For at 12, start 3 and period 5 it is 2 when absolute and 4 when
  // relative to the start.
  if (period == 0) return std::nullopt;
  return static_cast<int>(int64_t{absolute ? at : at - start} % period);
}

// A chance that fails at most m_failedCount times in a row.
class CC_ContinuousFailThenSuccess final : public Condition {
  int m_baseRate = 0, m_failedCount = 0;
  int m_count = 0;
  PVE_PARAMS(m_baseRate, m_failedCount);
  PVE_SAVED(Condition, m_count);

  bool Check() override {
    // Once the limit is reached the chance is not drawn at all. With m_failedCount 2, two failures
    // in a row make the third test pass, and any pass starts the count again.
    const bool passes = m_count >= m_failedCount || pve->CompareValue2RandomRate(m_baseRate);
    m_count = passes ? 0 : m_count + 1;
    return passes;
  }
};

// Always about the hero, whoever owns the condition.
class CC_EntityHpReachHpMax final : public Condition {
  CompareTypeDefine m_compareType{};
  int m_ReachHpMaxPercent = 100;
  PVE_PARAMS(m_compareType, m_ReachHpMaxPercent);

  bool Check() override {
    const auto hero = pve->GetHero();
    if (!hero) return false;
    const int hp = hero->GetFinalAttribute(AttributeDefine::HP);
    // The division rounds down, so 1 percent of an HPMax of 50 would be 0. The floor of 1 keeps an
    // HP of 0 from reaching the mark.
    const int mark = std::max(1, hero->GetFinalAttribute(AttributeDefine::HPMax) * m_ReachHpMaxPercent / 100);
    return CompareTwoParamsByCompareTypeDefine(m_compareType, hp, mark);
  }
};

class CC_GlobalParamCompare final : public Condition {
  std::string m_paramName;
  CompareTypeDefine m_compareType{};
  int m_paramValue = 0;
  PVE_PARAMS(m_paramName, m_compareType, m_paramValue);

  bool Check() override {
    return CompareTwoParamsByCompareTypeDefine(m_compareType, ValueOr(Data().globalDictionary, m_paramName),
                                               m_paramValue);
  }
};

class CC_ItemEquiped final : public Condition {
  int m_Table = 0;
  bool m_Equiped = true;
  PVE_PARAMS(m_Table, m_Equiped);

  bool Check() override {
    const auto hero = pve->GetHero();
    // With m_Equiped false it holds while the item is not worn. Without a hero it fails either
    // way.
    return hero && hero->HaveItemFromEquipmentBagByTableId(m_Table) == m_Equiped;
  }
};

class CC_MonsterCountInBattleCompare final : public Condition {
  CompareTypeDefine m_compareType{};
  int m_paramValue = 0;
  PVE_PARAMS(m_compareType, m_paramValue);

  bool Check() override {
    const int monsters = CountOf(EntityHelper::GetMonstersInBattle(Data()));
    return CompareTwoParamsByCompareTypeDefine(m_compareType, monsters, m_paramValue);
  }
};

// A chance that grows with the depth. Above the start layer, and with a step of 0, it is 0: it is drawn all the same,
// so that what the run draws next does not depend on it.
class CC_RateAddByLayer final : public Condition {
  int m_startLayer = 0, m_baseRate = 0, m_addRate = 0, m_perLayer = 0, m_maxRate = 0;
  PVE_PARAMS(m_startLayer, m_baseRate, m_addRate, m_perLayer, m_maxRate);

  bool Check() override {
    const int depth = Data().currentDataLayer - m_startLayer;
    const bool grows = depth >= 0 && m_perLayer != 0;
    // Whole steps only: with start 10, base 5, add 3 and a step of 5, layer 22 has depth 12, two
    // steps and a rate of 11. The maximum caps the base rate too.
    const int rate = grows ? std::min(m_baseRate + m_addRate * (depth / m_perLayer), m_maxRate) : 0;
    return pve->CompareValue2RandomRate(rate);
  }
};

// A chance that grows while it fails. A step past the maximum makes the next roll certain.
template <Measure kMeasure>
class RateAddThenReset final : public Condition {
  int m_startLayer = 0, m_baseRate = 0, m_addRate = 0, m_perLayer = 0;
  bool m_reset = true;
  int m_maxRate = 0;
  int m_currentRate = 0, m_lastLayer = 0;
  PVE_PARAMS(m_startLayer, m_baseRate, m_addRate, m_perLayer, m_reset, m_maxRate);
  PVE_SAVED(Condition, m_currentRate, m_lastLayer);

  void Setup(const IPveEntity& owner) override {
    Condition::Setup(owner);
    // The rate starts from the parameters, so they must be read before Setup runs.
    SetRate(m_baseRate, m_startLayer);
  }

  bool Check() override {
    const int at = Data().*kMeasure;
    if (at < m_startLayer) return false;
    if (pve->CompareValue2RandomRate(m_currentRate)) {
      // Without m_reset the rate stays where it is, so one that has climbed to 100 remains there.
      if (m_reset) SetRate(m_baseRate, at);
      return true;
    }
    const int raised = m_currentRate + m_addRate;
    // A failure raises the rate only if m_perLayer layers or rows have passed since it was last
    // set, so repeated tests in one place do not pile up. With base 10, add 20 and maximum 40 it
    // goes 10, 30, then 100, since 50 is past the maximum.
    if (at - m_lastLayer >= m_perLayer) SetRate(raised > m_maxRate ? 100 : raised, at);
    return false;
  }

  void SetRate(int rate, int at) {
    m_currentRate = rate;
    m_lastLayer = at;
  }
};

// A chance every m_perLayer layers, and a certainty on the end layer.
class CC_StartXEndYRateA final : public Condition {
  int m_startLayer = 0, m_baseRate = 0, m_perLayer = 0, m_endLayer = 0;
  bool m_abs = true;
  PVE_PARAMS(m_startLayer, m_baseRate, m_perLayer, m_endLayer, m_abs);

  bool Check() override {
    const int layer = Data().currentDataLayer;
    if (layer < m_startLayer || layer >= m_endLayer) return layer == m_endLayer;
    // With start 12, period 5, end 30 and m_abs false, layers 12, 17, 22 and 27 roll, and the
    // layers between them draw nothing. A period of 0 has no place to match, which leaves only the
    // end layer.
    return PlaceInPeriod(layer, m_startLayer, m_abs, m_perLayer) == 0 && pve->CompareValue2RandomRate(m_baseRate);
  }
};

// A window in each period, or with m_opposite everything else.
template <Measure kMeasure>
class StartXPerY : public Condition {
 protected:
  int m_startLayer = 0, m_perLayer = 0;
  bool m_opposite = true, m_abs = true;
  int m_endLayer = 0, m_modMin = 0, m_modMax = 0;
  PVE_PARAMS(m_startLayer, m_perLayer, m_opposite, m_abs, m_endLayer, m_modMin, m_modMax);

  bool Check() override {
    const int at = Data().*kMeasure;
    if (at < m_startLayer) return m_opposite;
    const auto place = PlaceInPeriod(at, m_startLayer, m_abs, m_perLayer);
    // Both window bounds are included. With period 10, window 3 to 5, end 50 and m_abs, layers 13
    // to 15 are inside and 53 is outside, so m_opposite holds there. A period of 0 fails even with
    // m_opposite.
    return place && (*place >= m_modMin && *place <= m_modMax && at <= m_endLayer) != m_opposite;
  }
};

// The window is the first layer of each period.
class SC_StartXPerY final : public StartXPerY<kByLayer> {
  // m_modMin and m_modMax are left out of the parameters and keep their 0, which narrows the
  // window to place 0.
  PVE_PARAMS(m_startLayer, m_perLayer, m_opposite, m_abs, m_endLayer);
};

}  // namespace

void RegisterConditions(ClassRegistry& classes) {
  classes.Add<CC_ContinuousFailThenSuccess, CC_EntityHpReachHpMax, CC_GlobalParamCompare, CC_ItemEquiped,
              CC_MonsterCountInBattleCompare, CC_RateAddByLayer, CC_RoundTime, CC_StartXEndYRateA, SC_StartXPerY,
              GlobalDictionaryCondition>();
  classes.AddAs<RateAddThenReset<kByLayer>>({"CC_RateAddThenReset"});
  classes.AddAs<RateAddThenReset<kByRow>>({"CC_RateAddThenResetByRow"});
  classes.AddAs<StartXPerY<kByLayer>>({"CC_StartXPerY"});
  classes.AddAs<StartXPerY<kByRow>>({"CC_StartXPerYByRow"});
}

}  // namespace velmora::pve
