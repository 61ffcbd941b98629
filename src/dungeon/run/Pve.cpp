#include "dungeon/run/Pve.h"

#include "base/DateTime.h"
#include "dungeon/Rules.h"
#include "dungeon/entities/PveDataDefaultTrait.h"
#include "dungeon/run/SinglePve.h"

namespace velmora::pve {

namespace {

// No run gives more ids than this, so that the next one never runs past the largest int.
constexpr int kMostSerialIds = 1 << 30;

// The largest id of the entities that the run can find. An entity whose id no run gives could not be told from
// nothing, or from another, by what refers to it: such a file is spoiled.
int LargestEntityId(const PveData& data) {
  int largest = 0;
  const auto take = [&](int id) {
    if (id <= 0 || id >= kMostSerialIds) throw SaveFormatError("An entity bears an id that no run gives.");
    largest = std::max(largest, id);
  };
  for (const auto& entity : data.entitiesInBattle) {
    if (!entity) continue;
    take(entity->serialId);
    if (const auto hero = entity.As<HeroEntity>()) {
      for (const auto* bag : {&hero->GetItemBagItems(), &hero->GetScrollBagItems(), &hero->GetEquipmentItems()}) {
        for (const auto& item : *bag) {
          if (item) take(item->serialId);
        }
      }
    }
  }
  for (const auto* planned : {&data.entitiesBeforeRealBattle, &data.dropItemsBeforeRealBattle}) {
    for (const EntitySetupParam& setup : *planned) take(setup.serialId);
  }
  return largest;
}

// A file may be spoiled so that the next entity would get an id that is taken, or none at all.
void KeepNewIdsApart(int& next, std::initializer_list<Ref<PveData>> states) {
  int largest = 0;
  for (const auto& data : states) {
    if (data) largest = std::max(largest, LargestEntityId(*data));
  }
  if (next > largest && next < kMostSerialIds) return;
  Log::Warning("The saved run would give the id {0} to its next entity; it gives {1}.", next, largest + 1);
  next = largest + 1;
}

}  // namespace

// Seeded by the millisecond the run began, not by the tick, so that its picks do not hang on how many times the clock
// was read before in that moment.
Pve::Pve() : clockRandom(static_cast<int32_t>(Clock::UtcNow().Ticks() / kTicksPerMillisecond * kTicksPerMillisecond)) {
  pve = this;
}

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
  if (archive.Reading()) KeepNewIdsApart(entitySerialId, {pveData, m_BakPveData});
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
