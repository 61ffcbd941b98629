// The run's rounds, rows and dark rooms.
#include "dungeon/run/PveRounds.h"

#include <utility>

#include "dungeon/Rules.h"
#include "dungeon/run/HeroForStep.h"
#include "dungeon/run/SinglePve.h"
#include "dungeon/save/Archive.h"
#include "dungeon/traits/Conditions.h"

namespace velmora::pve {
namespace {

// Rows 3, 8, 13 and so on.
bool IsSavePveBattleData(int row) { return row % PveData::RowToGenerateEntity == 3; }

// A monster's periodic traits count from the round in which it could first act.
void ResetRound(EntityBase& monster) {
  for (const auto& trait : monster.GetTraits()) {
    for (const auto& condition : trait->GetConditions()) {
      if (const auto period = condition.As<CC_RoundTime>()) period->ResetRound();
    }
  }
}

// Hooks that the dungeon instance and its traits answer without being registered.
template <class Hook>
void CallRowHook(void (Hook::*method)(PveData&), PveData& data) {
  // The list is copied before the first call, so a hook may add or remove traits without upsetting
  // the loop. The instance comes first, ahead of its traits.
  std::vector<Ref<RunObject>> candidates{data.singlePve};
  candidates.insert(candidates.end(), data.singlePve->GetTraits().begin(), data.singlePve->GetTraits().end());
  for (const auto& candidate : candidates) {
    if (auto* hook = dynamic_cast<Hook*>(candidate.Get())) (hook->*method)(data);
  }
}

}  // namespace

// `setAside` is kept by reference, so the run sees each swap made here. While it is non-null, a
// dark room is being played.
PveRounds::PveRounds(Pve& run, Ref<PveData>& setAside) : m_Run(run), m_BakPveData(setAside) {}

void PveRounds::Subscribe(EventManager& events) {
  events.Subscribe(this, &PveRounds::OnEnterOtherLayerEvent);
  events.Subscribe(this, &PveRounds::OnNextRowToPveEvent);
}

void PveRounds::Fields(Archive& archive) { PVE_VISIT(archive, m_DarkroomId, m_ExitDarkroom); }

// If both requests are pending, the entry goes first and the exit waits for a later step.
void PveRounds::Step() {
  if (m_DarkroomId > 0) {
    RealEnterDarkroom();
  } else if (m_ExitDarkroom) {
    RealExitDarkroom();
  } else {
    UpdateRound();
  }
}

// Performs at most one thing per call: a round's start, one entity's action or the count to the
// next round. In row 1, currentRound 1 and lastRound 0 differ, so round 1 starts and the player is
// awaited. After the player's turn each step lets one entity act; when none is left currentRound
// becomes 2, and the next step ends round 1 and starts round 2. AfterEndRound therefore also runs
// ahead of round 1.
void PveRounds::UpdateRound() {
  PveData& data = *m_Run.pveData;
  if (data.lastRound != data.currentRound) {
    // The hooks see the new round in currentRound and the old one still in lastRound.
    EndRound();
    data.lastRound = data.currentRound;
    StartRound();
    data.waitForPlayer = true;
  }
  if (data.waitForPlayer) return;

  if (const auto entity = NextEntityToAct()) {
    // Stamped before the entity acts, so that NextEntityToAct passes it over for the rest of the
    // round.
    entity->roundLastExecute = data.currentRound;
    m_Run.hooks.Call(&IOnSingleEntityStartRound::OnSingleEntityStartRound, *entity);
    entity->Behaviors().OnRoundEvent();
  } else {
    ++data.currentRound;
    data.waitForPlayer = true;
  }
}

// Of those with the lowest priority, the one that came onto the board first.
Ref<EntityBase> PveRounds::NextEntityToAct() {
  Ref<EntityBase> next;
  for (const auto& entity : m_Run.pveData->entitiesInBattle) {
    if (!entity->InBattle() || entity->roundLastExecute >= m_Run.pveData->currentRound) continue;
    if (entity->roundPriority() == RoundPriority::None) continue;
    // Runs for each monster still to act, before priorities are compared, and so also for those
    // not picked in this scan.
    if (entity->IsMonster()) ResetRound(*entity);
    if (!next || entity->roundPriority() < next->roundPriority()) next = entity;
  }
  return next;
}

void PveRounds::EndRound() { m_Run.hooks.Call(&IAfterEndRound::AfterEndRound, *m_Run.pveData); }

// Leaves currentRound alone. With the flag down the entities take their actions, and UpdateRound
// counts up after the last of them.
void PveRounds::IncreaseRound() { m_Run.pveData->waitForPlayer = false; }

void PveRounds::StartRound() {
  PveData& data = *m_Run.pveData;
  PveLog::Info("第 {0} 行，第 {1} 回合", data.currentRow, data.currentRound);
  EntityHelper::HandlerBuffInfection(data, false);
  m_Run.hooks.Call(&IBeforeStartRound::BeforeStartRound, data);
  m_Run.hooks.Call(&IOnStartRound::OnStartRound, data);
  m_Run.hooks.Call(&IAfterStartRound::AfterStartRound, data);
  m_Run.FireEvent(StartRoundClientEvent{{data.currentRound}});
  if (const auto hero = m_Run.GetHero()) m_Run.hooks.Call(&IOnHeroStartRound::OnHeroStartRound, *hero);
}

// Row 1 opens a floor or a dark room and resets the round counters, so that the next step starts
// round 1. A later row keeps the counters and uses up the player's turn.
void PveRounds::StartRow(int row) {
  PveData& data = *m_Run.pveData;
  PveLog::Info("开始行：{0}", row);
  data.currentRow = row;
  data.LayerCount = row;
  if (row == 1) {
    data.currentRound = 1;
    data.lastRound = 0;
  } else {
    data.waitForPlayer = false;
  }
  // Comes before the hooks that generate the row, so it wakes only cards that were on the board
  // already.
  SetEntityStateInNewRow();
  // Whatever is planned for the layer must be in place after this phase: in the next one the
  // instance, called ahead of its traits, takes the plan and empties it.
  CallRowHook(&IBeforeGenerateRowData::BeforeGenerateRowData, data);
  CallRowHook(&IOnGenerateRowData::OnGenerateRowData, data);
  m_Run.hooks.Call(&IOnGenerateRowPveBattleData::OnGenerateRowPveBattleData, data);
  CallRowHook(&IAfterGenerateRowData::AfterGenerateRowData, data);
  m_Run.FireEvent(StartRowClientEvent{{.newRoom = row == 1}});
  m_Run.canUpdateBattle = true;
}

void PveRounds::EndRow() {
  PveLog::Info("结束行 {0}", m_Run.pveData->currentRow);
  m_Run.hooks.Call(&IOnEndRow::OnEndRow, *m_Run.pveData);
  m_Run.canUpdateBattle = false;
}

void PveRounds::NextRow() {
  EndRow();
  StartRow(m_Run.pveData->currentRow + 1);
  if (IsSavePveBattleData(m_Run.pveData->currentRow)) m_Run.FireEvent(SavePveBattleDataClientEvent());
}

// A boss wakes only when both of its rows are in view.
void PveRounds::SetEntityStateInNewRow() {
  for (const auto& entity : m_Run.pveData->entitiesInBattle) {
    // With currentRow 1 and four rows shown, rows up to 4 are in view. A plain card in row 4 wakes
    // now, while a boss there also covers row 5 and wakes when currentRow is 2.
    const int lastRow = entity->entityPosition.row + (entity->IsBoss() ? 1 : 0);
    if (entity->GetEntityState() == EntityState::Prepare && lastRow < m_Run.pveData->currentRow + PveData::RowToShow) {
      GlobalInterfaceHelper::SetEntityState(*entity, EntityState::Battle, true);
    }
  }
}

void PveRounds::OnNextRowToPveEvent(NextRowToPveEvent&) {
  if (!HeroForStep(m_Run, "moving on to the next row")) return;
  // The check can mark the run as cleared, so it is more than a query. When it refuses, a boss
  // takes precedence over other enemies in choosing the tip.
  if (m_Run.pveData->CanMoveToNextRow()) {
    NextRow();
  } else if (m_Run.pveData->IsBossInBattle()) {
    m_Run.Notices().PopTip("DungeonText151");
  } else if (m_Run.pveData->IsEnemyOnCurrentRow()) {
    m_Run.Notices().PopTip("DungeonText15");
  }
}

void PveRounds::OnEnterOtherLayerEvent(EnterOtherLayerEvent& event) {
  PveLog::Info("换层事件：{0} {1}", event.enterOtherLayerType, event.layerId);
  // Moves on without asking CanMoveToNextRow; the other types are only logged here.
  if (event.enterOtherLayerType == EnterOtherLayerType::NextLayer) NextRow();
}

void PveRounds::RealEnterDarkroom() {
  // The request is cleared before the checks, so a refused room is reported once and not retried
  // on each step.
  const int roomId = std::exchange(m_DarkroomId, 0);
  if (m_BakPveData) return PveLog::Error("Dark room {0} cannot be entered from another dark room.", roomId);
  if (!EntityHelper::IsInstance(roomId)) return PveLog::Error("There is no dark room {0}.", roomId);

  m_BakPveData = std::exchange(m_Run.pveData, MakeRef<PveData>());
  // A new state does not know its run yet, and the setup and hooks below are handed this state.
  m_Run.pveData->pve = &m_Run;
  PveDataHelper::InitDarkRoomData(*m_BakPveData, *m_Run.pveData, roomId);
  m_Run.hooks.Call(&IBeforeGenerateBattleData::BeforeGenerateBattleData, *m_Run.pveData);
  StartRow(1);
}

void PveRounds::RealExitDarkroom() {
  m_ExitDarkroom = false;
  if (!m_BakPveData) return;
  PveData& main = *m_BakPveData;
  PveData& room = *m_Run.pveData;
  // The counters are copied, while the two dictionaries are swapped, which leaves the dungeon's
  // old ones with the discarded room.
  PveDataHelper::GetDarkRoomData(main, room);
  main.globalDictionary.swap(room.globalDictionary);
  main.globalDynamicRandomGroup.swap(room.globalDynamicRandomGroup);

  // Whatever stays behind must not go on acting in the dungeon.
  room.singlePve->Retire();
  // An entity found on both boards came along into the room and lives on, so only its buffs are
  // reset. The rest are retired.
  for (const auto& entity : room.entitiesInBattle) {
    if (main.GetBoardEntity(entity->serialId)) {
      entity->Buffs().ResetBuffOutDarkRoom();
    } else {
      entity->Retire();
    }
  }
  // Emptying the set-aside state is also what allows the next dark room to be entered.
  m_Run.pveData = std::exchange(m_BakPveData, nullptr);
  // The screens are told of a new room, but StartRow is not called: the dungeon goes on with its
  // own row and round counters and gets no new layer.
  m_Run.FireEvent(StartRowClientEvent{{.newRoom = true}});
}

}  // namespace velmora::pve
