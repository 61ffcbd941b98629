#include "dungeon/run/Pve.h"

#include "base/DateTime.h"
#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/PveDataDefaultTrait.h"
#include "dungeon/run/SinglePve.h"

namespace velmora::pve {

Pve::Pve() : clockRandom(static_cast<int32_t>(Clock::UtcNow().Ticks())) { pve = this; }

Pve::~Pve() = default;

// The run counts as an entity, and is written as one: without a place on the board, a camp or a queue of its own,
// which are read and dropped.
void Pve::Fields(Archive& archive) {
  EntityPosition entityPosition;
  CampDefine campDefine = CampDefine::None;
  bool remainBetweenLayer = false;
  int EventCount = this->EventCount();
  PVE_VISIT(archive, pveData, serialId, tableId, entityPosition, campDefine, remainBetweenLayer, pveSeed,
            canUpdateBattle, EventCount, m_BakPveData, m_DarkroomId, m_ExitDarkroom, entitySerialId);
}

bool Pve::IsComplete() const {
  const auto isComplete = [](const Ref<PveData>& data) {
    return data && data->singlePve && data->GetHero() && !data->traits.empty();
  };
  return isComplete(pveData) && (!m_BakPveData || isComplete(m_BakPveData));
}

void Pve::Init(IPveClient& client, int seed, int64_t userId, bool isTemporarily) {
  pveSeed = seed;
  pveData = MakeRef<PveData>();
  pveData->pve = this;
  pveData->UserId = userId;

  const auto rules = MakeRef<PveDataDefaultTrait>();
  rules->Setup(*this, serialId);
  pveData->traits.push_back(rules);
  if (!isTemporarily) rules->RegistTraitInterface();
  BaseDataInit(client, seed);
}

void Pve::BaseDataInit(IPveClient& client, int seed) {
  helper.Init(seed);
  pveClient = client;
  client.pve = this;
  InitBattleEvent();
  client.InitBattleEvent();
}

void Pve::InitBattleEvent() {
  m_EventManager.Shutdown();
  SubscribeInputs();
  m_EventManager.Subscribe(this, &Pve::OnDamageEvent);
  m_EventManager.Subscribe(this, &Pve::OnEnterOtherLayerEvent);
  m_EventManager.Subscribe(this, &Pve::OnRemoveEntityEvent);
  m_EventManager.Subscribe(this, &Pve::OnAddEntityEvent);
  m_EventManager.Subscribe(this, &Pve::OnAddTraitEvent);
  m_EventManager.Subscribe(this, &Pve::OnAddBuffEvent);
  m_EventManager.Subscribe(this, &Pve::OnDistributeItemEvent);
  m_EventManager.Subscribe(this, &Pve::OnPickupItemEvent);
  m_EventManager.Subscribe(this, &Pve::OnItemRemoveFromItemBagEvent);
  m_EventManager.Subscribe(this, &Pve::OnItemRemoveFromScrollBagEvent);
  m_EventManager.Subscribe(this, &Pve::OnAttributeChangeEvent);
  m_EventManager.Subscribe(this, &Pve::OnNextRowToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnUseSkillEvent);
}

bool Pve::StartBattle(const PveInitParam& param) {
  if (!EntityHelper::IsInstance(param.instanceZoneId)) {
    PveLog::Error("There is no dungeon {0}.", param.instanceZoneId);
    return false;
  }
  if (param.heroIds.empty() || !TableMgr::GetDataRow<DREntity>(param.heroIds.front())) {
    PveLog::Error("The captain has no entity row.");
    return false;
  }
  PveDataHelper::InitBattleData(*pveData, param);
  hooks.Call(&IBeforeGenerateBattleData::BeforeGenerateBattleData, *pveData);
  StartRow(1);
  return true;
}

void Pve::RestoreEntityPve(IPveClient& client, int seed) {
  BaseDataInit(client, seed);
  RestoreAllPve();
  client.RestorePveClient(*this);
}

// The order of this walk becomes the order of every hook list.
void Pve::RestoreAllPve() {
  for (const auto& trait : pveData->traits) trait->Restore();
  for (const auto& data : {m_BakPveData, pveData}) {
    if (!data) continue;
    data->singlePve->Restore();
    for (const auto& entity : data->entitiesInBattle) entity->Restore();
  }
}

bool Pve::Update() {
  // A handler of the client may let go of the run.
  const auto self = RefTo(this);
  if (pveClient) pveClient->UpdateEvent();
  return UpdateBattle();
}

bool Pve::UpdateBattle() {
  if (!canUpdateBattle) return false;
  hooks.ReleaseRetired();
  if (EventCount() > 0) {
    m_EventManager.Update();
  } else if (!pveData->currentBehaviorGroups.empty()) {
    UpdateBehaviorGroup();
  } else if (m_DarkroomId > 0) {
    RealEnterDarkroom();
  } else if (m_ExitDarkroom) {
    RealExitDarkroom();
  } else {
    UpdateRound();
  }
  if (HasPendingWork()) return false;
  GlobalInterfaceHelper::EntityCheck(*pveData);
  return true;
}

void Pve::DeliverQueuedEvents() {
  constexpr int kMaxSteps = 1000;
  for (int step = 0; canUpdateBattle && EventCount() > 0; ++step) {
    if (step == kMaxSteps) return PveLog::Error("The run's events keep causing each other.");
    UpdateBattle();
  }
}

void Pve::UpdateBehaviorGroup() {
  const auto batch = pveData->currentBehaviorGroups.back();
  for (const auto& group : batch->behaviorGroups) {
    if (group->Handle() == BehaviorGroupState::Running) return;
  }
  RemoveFirst(pveData->currentBehaviorGroups, batch);
}

Ref<HeroEntity> Pve::GetHero() const { return pveData->GetHero(); }

std::vector<LootResult> Pve::GetLootGoodList(int type, int id) {
  return helper.Loot().GetLootGoodList(static_cast<LootGoodsType>(type), id);
}

std::vector<LootResult> Pve::GetFilterLootList(int type, int id, LootGoodsType filterType) {
  return helper.Loot().GetFilterLootList(static_cast<LootGoodsType>(type), id, filterType, {});
}

std::vector<int> Pve::RollLootIds(int type, int id, LootGoodsType filterType) {
  return EntityHelper::LootIds(GetLootGoodList(type, id), filterType);
}

void Pve::SendUseSkillEvent(int casterId, int defenderId, int skillTableId, SkillSource source, int sourceEx,
                            bool isCounterAttack, bool isAppendSkill) {
  FireEvent(UseSkillEvent{casterId, defenderId, skillTableId, source, sourceEx, isCounterAttack, isAppendSkill});
}

void Pve::SendAddEntityInBattle(EntitySetupParam setup, AddEntityPosition position, int skillTableId,
                                int traitTableId) {
  FireEvent(AddEntityEvent{{std::move(setup)}, position, false, skillTableId, traitTableId});
}

void Pve::SendRemoveEntityInBattle(RemoveEntityType type, int id, bool immediately) {
  FireEvent(RemoveEntityEvent{type, id, immediately});
}

void Pve::SendRemoveEntityInBattleImidiately(RemoveEntityType type, int id, bool immediately) {
  FireEventNow(RemoveEntityEvent{type, id, immediately});
}

void Pve::SendAddBuffEvent(int targetId, const Ref<IBuff>& buff, int skillTableId) {
  const auto state = buff.As<BuffBase>();
  if (state && skillTableId > 0) hooks.Call(&IInfectTrait::SetBuffInfectTrait, skillTableId, *state);
  FireEvent(AddBuffEvent{targetId, {buff}});
}

void Pve::SendDistributeItemEvent(DistributeItemType type, int itemTableId, OptionalPosition from, int count) {
  FireEvent(DistributeItemEvent{type, {{itemTableId, count}}, from});
}

void Pve::SendDistributeItemEvent(DistributeItemType type, const std::vector<int>& itemTableIds,
                                  OptionalPosition from) {
  std::vector<DistributeItemInfo> items;
  for (const int id : itemTableIds) AddItem(items, id, 1);
  FireEvent(DistributeItemEvent{type, std::move(items), from});
}

void Pve::SendAttributeChangeEvent(int serialId, int senderSerialId, AttributeDefine attribute, int value,
                                   AttributeChangeType type, AttributeChangeReason reason, bool fireEventNow) {
  AttributeChangeEvent change{serialId, senderSerialId, attribute, value, type, std::move(reason)};
  if (fireEventNow) {
    FireEventNow(std::move(change));
  } else {
    FireEvent(std::move(change));
  }
}

void Pve::SendDamageEvent(int casterSerialId, int targetSerialId, DamageType damageType, int damage,
                          const Ref<SkillBase>& skill, bool isCounterattack, bool appendDamage, bool isAntiInjury) {
  FireEvent(DamageEvent{casterSerialId, targetSerialId, damageType, damage, skill, isCounterattack, appendDamage,
                        isAntiInjury});
}

void Pve::SendAddTraitEvent(int targetSerialId, std::vector<int> traits) {
  FireEvent(AddTraitEvent{targetSerialId, std::move(traits)});
}

void Pve::SendPickupItemEvent(int ownerSerialId, int entitySerialId) {
  FireEvent(PickupItemEvent{ownerSerialId, entitySerialId});
}

void Pve::SendItemRemoveFromItemBagEvent(int ownerSerialId, int itemSerialId) {
  FireEvent(ItemRemoveFromItemBagEvent{ownerSerialId, itemSerialId});
}

void Pve::SendItemRemoveFromScrollBagEvent(int ownerSerialId, int itemSerialId, bool isUse) {
  FireEvent(ItemRemoveFromScrollBagEvent{ownerSerialId, itemSerialId, isUse});
}

void Pve::SendHeroPopTipsClientEvent(const IPveEntity& entity, std::string tips) {
  if (entity.serialId == pveData->heroSerialId) FireEvent(HeroPopTipsClientEvent{std::move(tips)});
}

void Pve::SendEntityChangeIcon(int serialId, std::string icon, IconPathType iconPathType) {
  FireEvent(ChangeIconClientEvent{{serialId, std::move(icon), iconPathType}});
}

void Pve::SendHeroPerformanceClientEvent() { FireEvent(PerformanceClientEvent()); }

void Pve::SendOpenItemBagClientEvent(PveItemBagFormOpenType openType, bool justRefresh) {
  FireEvent(OpenItemBagClientEvent{openType, justRefresh});
}

void Pve::SendPlayMusicEvent(int musicId) { FireEvent(PlayMusicClientEvent{musicId}); }

void Pve::SendBattleFinish() { FireEvent(BattleFinishClientEvent()); }

void Pve::SendReviveByItemBag(int tableId) { FireEvent(ReviveByItemBagClientEvent{tableId}); }

void Pve::PopTip(std::string key) { PopTipBehavior::ClientPopTip(*this, std::move(key)); }

void Pve::PlayEffect(int ownerId, int targetId, const std::string& effect, float delay) {
  PlayEffectBehavior::PlayEffect(*this, ownerId, targetId, effect, delay);
}

}  // namespace velmora::pve
