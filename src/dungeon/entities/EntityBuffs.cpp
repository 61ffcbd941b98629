// The buffs that an entity carries.
#include "dungeon/entities/EntityBuffs.h"

#include "dungeon/Rules.h"

namespace velmora::pve {

// Looks only through `buffs`; a refused duplicate is not found here, although it may still be
// acting.
Ref<IBuff> EntityBuffs::GetBuffById(int buffTableId) const {
  const auto found = FindIf(buffs, [&](const auto& buff) { return buff->tableId == buffTableId; });
  return found ? *found : nullptr;
}

void EntityBuffs::AddBuff(const Ref<IBuff>& buff) {
  needCheckBuff = true;
  if (IsHaveBuffById(buff->tableId)) {
    // A duplicate that already acts is kept aside so that its hooks can be taken back once it runs
    // out. The Contains test covers the same object being added twice: it would otherwise sit in
    // both lists and be unregistered by way of either.
    if (buff->IsActingAlready() && !Contains(buffs, buff)) m_RefusedBuffs.push_back(buff);
    return m_Entity.pve->Notices().PopTip("PveBuffErrorDes01");
  }
  PveLog::Info("增加buff {0} {1}", m_Entity, buff->tableId);
  buff->RegistTraitInterface();
  buffs.push_back(buff);
}

void EntityBuffs::RemoveBuff(const IBuff& buff) {
  needCheckBuff = true;
  const int index = IndexOf(buffs, &buff);
  if (index < 0) return;
  PveLog::Info("清除buff {0} {1}", m_Entity, buff.tableId);
  buffs[index]->UnRegistTraitInterface();
  buffs.erase(buffs.begin() + index);
}

void EntityBuffs::RemoveBuffByTableId(const IBuff& buff) {
  // The argument may be the very buff that erase destroys, so the loop returns at once and must
  // not read `buff.tableId` again. With three entries `i` runs 2, 1, 0.
  for (size_t i = buffs.size(); i-- > 0;) {
    if (buffs[i]->tableId != buff.tableId) continue;
    buffs[i]->UnRegistTraitInterface();
    buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void EntityBuffs::HandOverBuff(const IBuff& buff) { RemoveFirst(buffs, &buff); }

void EntityBuffs::RemoveAllBuffs() {
  needCheckBuff = true;
  for (auto* list : {&buffs, &m_RefusedBuffs}) {
    for (const auto& buff : *list) buff->UnRegistTraitInterface();
    list->clear();
  }
}

void EntityBuffs::CheckBuff() {
  // Expired buffs are collected first because a removal that erases from `buffs` would invalidate
  // the iterators of the loop above. The copied Refs also keep each buff alive through its own
  // removal.
  std::vector<Ref<IBuff>> expired;
  for (const auto& buff : buffs) {
    if (!buff->CheckValid()) expired.push_back(buff);
  }
  for (const auto& buff : expired) GlobalInterfaceHelper::BuffRemoveFromEntity(m_Entity, *buff);

  for (const auto& buff : m_RefusedBuffs) {
    if (!buff->CheckValid()) buff->UnRegistTraitInterface();
  }
  std::erase_if(m_RefusedBuffs, [](const auto& buff) { return !buff->IsValid(); });
}

void EntityBuffs::ResetBuffOutDarkRoom() {
  for (const auto& buff : buffs) buff->LeaveDarkRoom();
  for (const auto& buff : m_RefusedBuffs) buff->LeaveDarkRoom();
}

void EntityBuffs::Restore() {
  for (const auto& buff : buffs) buff->Restore();
  for (const auto& buff : m_RefusedBuffs) buff->Restore();
}

void EntityBuffs::Fields(Archive& archive) { PVE_VISIT(archive, buffs, needCheckBuff, m_RefusedBuffs); }

}  // namespace velmora::pve
