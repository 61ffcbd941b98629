#include "dungeon/run/Pve.h"

#include "base/DateTime.h"
#include "dungeon/Rules.h"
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
            canUpdateBattle, EventCount, m_BakPveData);
  m_Rounds.Fields(archive);
  PVE_VISIT(archive, entitySerialId);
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

// Each core event that the run answers itself has one handler, in the part whose job it is.
void Pve::InitBattleEvent() {
  m_EventManager.Shutdown();
  m_Commands.Subscribe(m_EventManager);
  m_Combat.Subscribe(m_EventManager);
  m_Rounds.Subscribe(m_EventManager);
  m_Board.Subscribe(m_EventManager);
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
  m_Rounds.StartRow(1);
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
  } else {
    m_Rounds.Step();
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

}  // namespace velmora::pve
