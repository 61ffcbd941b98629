#include "dungeon/entities/EntityBase.h"

#include "data/rows/DRLootweight.h"
#include "dungeon/Rules.h"

namespace velmora::pve {

void EntityBase::Setup(const EntitySetupParam& setup) {
  pve = setup.pve;
  serialId = setup.serialId;
  tableId = setup.tableId;
  entityPosition = setup.entityPosition.value_or(EntityPosition());
  LookUpKind();
  BuildAttributes();
  AfterBuildAttributes();
  BuildDefaultBehaviorGroup();
  BuildDefaultTrait();
}

// The hero's traits come from the stars of the crew.
void EntityBase::BuildDefaultTrait() {
  if (serialId == pve->GetHeroSerialId()) return;
  for (const int traitId : EntityHelper::GetTraitList(*pve, tableId)) EntityHelper::GiveTrait(*this, traitId);
}

void EntityBase::Fields(Archive& archive) {
  ITraitEntity::Fields(archive);
  PVE_VISIT(archive, entityPosition, m_EntityState, m_RemoveEntityType, m_CampDefine, m_OwnerSerialId,
            remainBetweenLayer, roundLastExecute, dropToGroundItems, distributeItems, m_Properties, m_PropertyList,
            m_AttributeTableId, m_AttDefineList, buffs, needCheckBuff, m_RefusedBuffs, states);
  // The camp as stored: asking the charms for it would run their hooks in the middle of a save.
  CampDefine campDefine = m_CampDefine;
  PVE_VISIT(archive, campDefine);
  // Older files wrote the triggers as a list.
  if (archive.ReadsList("behaviorGroupDict")) return PVE_VISIT(archive, behaviorGroupDict);
  EnumDictionary<BehaviorGroupEvent, Groups> dictionary;
  for (const Trigger& trigger : behaviorGroupDict) dictionary.entries.emplace_back(trigger.event, trigger.groups);
  archive.Field("behaviorGroupDict", dictionary);
  if (!archive.Reading()) return;
  behaviorGroupDict.clear();
  for (auto& [event, groups] : dictionary.entries) behaviorGroupDict.push_back({event, std::move(groups)});
}

void EntityBase::AfterRead() {
  ITraitEntity::AfterRead();
  JoinPropertiesRead();
}

void EntityBase::Restore() {
  for (const Trigger& trigger : behaviorGroupDict) {
    for (const auto& group : trigger.groups) group->Restore();
  }
  for (const auto& trait : GetTraits()) trait->Restore();
  for (const auto& buff : buffs) buff->Restore();
  for (const auto& buff : m_RefusedBuffs) buff->Restore();
  for (const auto& state : states) state->Restore();
  for (const auto& property : m_PropertyList) property->Restore();
  RegistTraitInterface();
}

void EntityBase::Retire() {
  RemoveAllTraits();
  RemoveAllBuffs();
  for (const auto& state : states) state->UnRegistTraitInterface();
  RemoveAllAttribute();
  UnRegistTraitInterface();
  for (const Trigger& trigger : behaviorGroupDict) {
    for (const auto& group : trigger.groups) group->Retire();
  }
}

// The redirects do not chain: the one registered last decides.
CampDefine EntityBase::campDefine() const {
  CampDefine camp = m_CampDefine;
  pve->hooks.ForEach<ICampRedirect>([&](ICampRedirect& hook) { camp = hook.CampRedirect(*this, m_CampDefine); });
  return camp;
}

Ref<EntityBase> EntityBase::GetRealOwner() const { return pve->GetEntity(m_OwnerSerialId); }

Ref<EntityBase> EntityBase::GetOwner() {
  constexpr int kMaxChain = 8;
  Ref<EntityBase> top = RefTo(this);
  for (int i = 0; i < kMaxChain; ++i) {
    auto owner = top->GetRealOwner();
    if (!owner) break;
    top = std::move(owner);
  }
  return top;
}

Ref<IBuff> EntityBase::GetBuffById(int buffTableId) const {
  const auto found = FindIf(buffs, [&](const auto& buff) { return buff->tableId == buffTableId; });
  return found ? *found : nullptr;
}

void EntityBase::AddBuff(const Ref<IBuff>& buff) {
  needCheckBuff = true;
  if (IsHaveBuffById(buff->tableId)) {
    if (buff->IsActingAlready() && !Contains(buffs, buff)) m_RefusedBuffs.push_back(buff);
    return pve->Notices().PopTip("PveBuffErrorDes01");
  }
  PveLog::Info("增加buff {0} {1}", *this, buff->tableId);
  buff->RegistTraitInterface();
  buffs.push_back(buff);
}

void EntityBase::RemoveBuff(const IBuff& buff) {
  needCheckBuff = true;
  const int index = IndexOf(buffs, &buff);
  if (index < 0) return;
  PveLog::Info("清除buff {0} {1}", *this, buff.tableId);
  buffs[index]->UnRegistTraitInterface();
  buffs.erase(buffs.begin() + index);
}

void EntityBase::RemoveBuffByTableId(const IBuff& buff) {
  for (size_t i = buffs.size(); i-- > 0;) {
    if (buffs[i]->tableId != buff.tableId) continue;
    buffs[i]->UnRegistTraitInterface();
    buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void EntityBase::HandOverBuff(const IBuff& buff) { RemoveFirst(buffs, &buff); }

void EntityBase::RemoveAllBuffs() {
  needCheckBuff = true;
  for (auto* list : {&buffs, &m_RefusedBuffs}) {
    for (const auto& buff : *list) buff->UnRegistTraitInterface();
    list->clear();
  }
}

void EntityBase::CheckBuff() {
  std::vector<Ref<IBuff>> expired;
  for (const auto& buff : buffs) {
    if (!buff->CheckValid()) expired.push_back(buff);
  }
  for (const auto& buff : expired) GlobalInterfaceHelper::BuffRemoveFromEntity(*this, *buff);

  for (const auto& buff : m_RefusedBuffs) {
    if (!buff->CheckValid()) buff->UnRegistTraitInterface();
  }
  std::erase_if(m_RefusedBuffs, [](const auto& buff) { return !buff->IsValid(); });
}

void EntityBase::ResetBuffOutDarkRoom() {
  for (const auto& buff : buffs) buff->LeaveDarkRoom();
  for (const auto& buff : m_RefusedBuffs) buff->LeaveDarkRoom();
}

void EntityBase::AddState(const Ref<StateBase>& state) {
  state->RegistTraitInterface();
  states.push_back(state);
}

void EntityBase::RemoveState(const Ref<StateBase>& state) {
  state->UnRegistTraitInterface();
  RemoveFirst(states, state);
}

const EntityBase::Groups& EntityBase::GetBehaviorGroups(BehaviorGroupEvent event) const {
  static const Groups kNone;
  const auto trigger = std::ranges::find(behaviorGroupDict, event, &Trigger::event);
  return trigger == behaviorGroupDict.end() ? kNone : trigger->groups;
}

void EntityBase::AddBehaviorGroup(BehaviorGroupEvent event, Ref<BehaviorGroup> group) {
  const auto trigger = std::ranges::find(behaviorGroupDict, event, &Trigger::event);
  if (trigger == behaviorGroupDict.end()) {
    behaviorGroupDict.push_back({event, {std::move(group)}});
  } else {
    trigger->groups.push_back(std::move(group));
  }
}

Ref<BehaviorGroup> EntityBase::AddBehaviors(BehaviorGroupEvent event, std::vector<Ref<BehaviorBase>> behaviors) {
  const auto group = MakeRef<BehaviorGroup>();
  for (auto& behavior : behaviors) group->AddBehavior(std::move(behavior));
  AddBehaviorGroup(event, group);
  return group;
}

void EntityBase::BuildDefaultBehaviorGroup() {
  for (const auto& entry : TableMgr::GetDataRow<DREntity>(tableId)->behaviorGroupIds) {
    if (entry.EventType == 0 || entry.BehaviorGroupId == 0) continue;
    const auto row = TableMgr::GetDataRow<DRBehaviorgroup>(entry.BehaviorGroupId);
    if (!row) continue;
    for (const auto& source : row->behaviorGroups) {
      if (source.Type == 0 || source.Randid == 0) continue;
      if (tableId == kSeaDaughterId) {
        BuildDefaultBehaviorGroupByNpc(source.Type, source.Randid);
        continue;
      }
      const auto loot = pve->GetLootGoodList(source.Type, source.Randid);
      const auto group = AddBehaviors(static_cast<BehaviorGroupEvent>(entry.EventType), {});
      for (const int id : EntityHelper::LootIds(loot, LootGoodsType::Behavior)) {
        if (id > 0) group->AddBehavior(EntityHelper::CreateBehavior(*this, id));
      }
      for (const int id : EntityHelper::LootIds(loot, LootGoodsType::Condition)) {
        if (id > 0) group->AddCondition(EntityHelper::CreateCondition(*this, id));
      }
    }
  }
}

// Each weighted list is one of the sea daughter's offers. Its first entry is the price, the others are the candidates.
void EntityBase::BuildDefaultBehaviorGroupByNpc(int lootType, int lootId) {
  if (lootType == EnumValue(LootGoodsType::Behavior)) {
    AddBehaviors(BehaviorGroupEvent::Click, {EntityHelper::CreateBehavior(*this, lootId)});
  }
  if (lootType != EnumValue(LootGoodsType::LootWeight)) return;

  std::vector<int> ids = pve->RollLootIds(lootType, lootId, LootGoodsType::Behavior);
  if (ids.empty()) {
    const auto row = TableMgr::GetDataRow<DRLootweight>(lootId);
    for (size_t i = 1; row && i < row->lootweight.size(); ++i) {
      if (row->lootweight[i].Id > 0) ids.push_back(row->lootweight[i].Id);
    }
    if (ids.empty()) return PveLog::Error("Weighted loot {0} holds no offer.", lootId);
    ids = {ids[pve->clockRandom.Next(CountOf(ids))]};
  }
  AddBehaviors(BehaviorGroupEvent::NPCAttChange, {EntityHelper::CreateBehavior(*this, ids.front())});
}

void EntityBase::OnRoundEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Round, true); }

void EntityBase::ExecuteBehaviorGroup(BehaviorGroupEvent event, bool triggerNextRound) {
  if (!Supports(event)) {
    PveLog::Error("{0} does not support {1}.", *this, event);
  } else if (const Groups& groups = GetBehaviorGroups(event); !groups.empty()) {
    OnBehaviorGroup(groups);
  } else {
    PveLog::Info("{0} 没有 {1} 行为", *this, event);
  }
  if (triggerNextRound) roundLastExecute = Data().currentRound;
}

void EntityBase::OnBehaviorGroup(const Groups& groups) {
  const auto batch = MakeRef<PveData::BahaviorGroupInfo>();
  batch->behaviorGroups = groups;
  batch->pveEntity = RefTo(this);
  Data().currentBehaviorGroups.push_back(batch);
  for (const auto& group : groups) group->ResetState();
}

}  // namespace velmora::pve
