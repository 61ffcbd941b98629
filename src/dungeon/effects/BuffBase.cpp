/*
 * Gives buffs their lifetime, their row texts and their infective copies. Setup binds the buff to
 * its owner, builds a round checker from Duration and the table row, and only then runs OnSetup
 * and marks the buff valid. Validity, the rounds left and CloneFor all depend on that checker; a
 * buff without one has no round limit.
 */
#include "dungeon/effects/BuffBase.h"

#include "dungeon/Rules.h"

namespace velmora::pve {

BuffRoundValidChecker::BuffRoundValidChecker(const PveData& data, int startRound, int validRound, bool isUseLastRound)
    : m_StartRound(startRound + 1),
      m_ValidRound(validRound),
      m_IsUseLastRound(isUseLastRound),
      m_IsDarkRoomBuff(data.IsDarkroom) {}

// The round of the start is not counted: on `currentRound`, a start in round 5 for 3 rounds puts
// m_StartRound at 6, so round 8 gives 1 and round 9 gives 0.
int BuffRoundValidChecker::LeftRound(const Pve& pve) const {
  const PveData& data = m_IsDarkRoomBuff ? *pve.pveData : pve.MainData();
  return m_StartRound + m_ValidRound - (m_IsUseLastRound ? data.lastRound : data.currentRound);
}

void BuffRoundValidChecker::LeaveDarkRoom(const Pve& pve) {
  if (!m_IsDarkRoomBuff) return;
  // LeftRound has to run while m_IsDarkRoomBuff is still true, or it would set a dark room start
  // against the main counter.
  SetStartRound(pve.MainData().currentRound, LeftRound(pve));
  m_IsDarkRoomBuff = false;
}

void IBuff::LeaveDarkRoom() {
  if (m_ValidChecker) m_ValidChecker->LeaveDarkRoom(*pve);
}

void IBuff::SetLeftRound(int leftRound) {
  if (!m_ValidChecker) return;
  m_ValidChecker->SetStartRound(
      m_ValidChecker->IsDarkRoomBuff() ? pve->pveData->currentRound : pve->MainData().currentRound, leftRound);
}

int IBuff::UnableRound() const {
  const auto row = TableMgr::GetDataRow<DRBuff>(tableId);
  return row ? row->UnableRound : 0;
}

std::string IBuff::Describe(int first, int second, const std::string& third) const {
  const auto row = TableMgr::GetDataRow<DRBuff>(tableId);
  return row ? row->BuffDes.GetString(first, second, third) : "";
}

std::string IBuff::GetExtendDesc() const {
  // Without a row UnableRound is 0, so the dereference is reached only when the row exists.
  return UnableRound() < 1 ? "" : TableMgr::GetDataRow<DRBuff>(tableId)->UnableDes.GetString(LeftRound());
}

void BuffBase::Setup(EntityBase& owner, BuffCodeType code, int roundNum, int strength) {
  Setup(*owner.pve, owner.serialId);
  tableId = EnumValue(code);
  value = strength;
  currentRound = Data().currentRound;
  // Reset before OnSetup, which may make the buff infective and raise this flag again.
  m_IsInfected = false;
  if (TableMgr::GetDataRow<DRBuff>(tableId)) {
    roundCount = roundNum;
    roundExtendCount = roundNum + UnableRound();
  }
  if (Duration() != Lasts::UntilUsed && TableMgr::GetDataRow<DRBuff>(tableId)) {
    // With 3 rounds and an UnableRound of 2 the checker runs for 5, and ActiveRoundsLeft takes the
    // 2 off again.
    m_ValidChecker.emplace(Data(), Data().currentRound, roundNum + UnableRound(), Duration() == Lasts::ForOneRoundMore);
  }
  OnSetup();
  SetValid(true);
}

void BuffBase::SetInfectivityInit(int infectCount) {
  m_InfectCount = infectCount;
  m_IsInfectivity = true;
  m_IsInfected = true;
  m_IsFirstInfected = true;
}

void BuffBase::Fields(Archive& archive) {
  IBuff::Fields(archive);
  if (const char* name = ValueName()) {
    // Older files saved every class's strength as `value`.
    if (archive.Reading()) archive.Field("value", value);
    archive.Field(name, value);
  }
  PVE_VISIT(archive, currentRound, roundCount, roundExtendCount, m_IsInfectivity, m_IsInfected, m_InfectCount,
            m_IsFirstInfected);
}

Ref<BuffBase> BuffBase::CloneFor(const EntityBase& victim) const {
  if (!m_ValidChecker) return nullptr;
  const auto clone = Clone();
  clone->OwnerSerialId = victim.serialId;
  clone->m_IsFirstInfected = true;
  // The counts belong to the set-up, which the copy did not have.
  clone->roundCount = 0;
  clone->roundExtendCount = 0;
  // Starting one round back gives the victim the full count at once: caught in round 7 with 4
  // rounds, the copy reads 4 in round 7.
  clone->m_ValidChecker.emplace(Data(), Data().currentRound - 1, m_ValidChecker->GetValidRound());
  clone->SetValid(true);
  clone->OnCloned();
  return clone;
}

}  // namespace velmora::pve
