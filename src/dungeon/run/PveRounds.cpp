// The run's rounds, rows and dark rooms.
#include <utility>

#include "dungeon/Rules.h"
#include "dungeon/run/SinglePve.h"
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
  std::vector<Ref<RunObject>> candidates{data.singlePve};
  candidates.insert(candidates.end(), data.singlePve->GetTraits().begin(), data.singlePve->GetTraits().end());
  for (const auto& candidate : candidates) {
    if (auto* hook = dynamic_cast<Hook*>(candidate.Get())) (hook->*method)(data);
  }
}

}  // namespace

void Pve::UpdateRound() {
  PveData& data = *pveData;
  if (data.lastRound != data.currentRound) {
    // The hooks see the new round in currentRound and the old one still in lastRound.
    EndRound();
    data.lastRound = data.currentRound;
    StartRound();
    data.waitForPlayer = true;
  }
  if (data.waitForPlayer) return;

  if (const auto entity = NextEntityToAct()) {
    entity->roundLastExecute = data.currentRound;
    hooks.Call(&IOnSingleEntityStartRound::OnSingleEntityStartRound, *entity);
    entity->OnRoundEvent();
  } else {
    ++data.currentRound;
    data.waitForPlayer = true;
  }
}

// Of those with the lowest priority, the one that came onto the board first.
Ref<EntityBase> Pve::NextEntityToAct() {
  Ref<EntityBase> next;
  for (const auto& entity : pveData->entitiesInBattle) {
    if (!entity->InBattle() || entity->roundLastExecute >= pveData->currentRound) continue;
    if (entity->roundPriority() == RoundPriority::None) continue;
    if (entity->IsMonster()) ResetRound(*entity);
    if (!next || entity->roundPriority() < next->roundPriority()) next = entity;
  }
  return next;
}

void Pve::EndRound() { hooks.Call(&IAfterEndRound::AfterEndRound, *pveData); }

void Pve::IncreaseRound() { pveData->waitForPlayer = false; }

void Pve::StartRound() {
  PveData& data = *pveData;
  PveLog::Info("第 {0} 行，第 {1} 回合", data.currentRow, data.currentRound);
  EntityHelper::HandlerBuffInfection(data, false);
  hooks.Call(&IBeforeStartRound::BeforeStartRound, data);
  hooks.Call(&IOnStartRound::OnStartRound, data);
  hooks.Call(&IAfterStartRound::AfterStartRound, data);
  FireEvent(StartRoundClientEvent{{data.currentRound}});
  if (const auto hero = GetHero()) hooks.Call(&IOnHeroStartRound::OnHeroStartRound, *hero);
}

void Pve::StartRow(int row) {
  PveData& data = *pveData;
  PveLog::Info("开始行：{0}", row);
  data.currentRow = row;
  data.LayerCount = row;
  if (row == 1) {
    data.currentRound = 1;
    data.lastRound = 0;
  } else {
    data.waitForPlayer = false;
  }
  SetEntityStateInNewRow();
  CallRowHook(&IBeforeGenerateRowData::BeforeGenerateRowData, data);
  CallRowHook(&IOnGenerateRowData::OnGenerateRowData, data);
  hooks.Call(&IOnGenerateRowPveBattleData::OnGenerateRowPveBattleData, data);
  CallRowHook(&IAfterGenerateRowData::AfterGenerateRowData, data);
  FireEvent(StartRowClientEvent{{.newRoom = row == 1}});
  canUpdateBattle = true;
}

void Pve::EndRow() {
  PveLog::Info("结束行 {0}", pveData->currentRow);
  hooks.Call(&IOnEndRow::OnEndRow, *pveData);
  canUpdateBattle = false;
}

void Pve::NextRow() {
  EndRow();
  StartRow(pveData->currentRow + 1);
  if (IsSavePveBattleData(pveData->currentRow)) FireEvent(SavePveBattleDataClientEvent());
}

// A boss wakes only when both of its rows are in view.
void Pve::SetEntityStateInNewRow() {
  for (const auto& entity : pveData->entitiesInBattle) {
    const int lastRow = entity->entityPosition.row + (entity->IsBoss() ? 1 : 0);
    if (entity->GetEntityState() == EntityState::Prepare && lastRow < pveData->currentRow + PveData::RowToShow) {
      GlobalInterfaceHelper::SetEntityState(*entity, EntityState::Battle, true);
    }
  }
}

void Pve::OnNextRowToPveEvent(NextRowToPveEvent&) {
  if (pveData->CanMoveToNextRow()) {
    NextRow();
  } else if (pveData->IsBossInBattle()) {
    PopTip("DungeonText151");
  } else if (pveData->IsEnemyOnCurrentRow()) {
    PopTip("DungeonText15");
  }
}

void Pve::OnEnterOtherLayerEvent(EnterOtherLayerEvent& event) {
  PveLog::Info("换层事件：{0} {1}", event.enterOtherLayerType, event.layerId);
  if (event.enterOtherLayerType == EnterOtherLayerType::NextLayer) NextRow();
}

void Pve::RealEnterDarkroom() {
  const int roomId = std::exchange(m_DarkroomId, 0);
  if (m_BakPveData) return PveLog::Error("Dark room {0} cannot be entered from another dark room.", roomId);
  if (!EntityHelper::IsInstance(roomId)) return PveLog::Error("There is no dark room {0}.", roomId);

  m_BakPveData = std::exchange(pveData, MakeRef<PveData>());
  pveData->pve = this;
  PveDataHelper::InitDarkRoomData(*m_BakPveData, *pveData, roomId);
  hooks.Call(&IBeforeGenerateBattleData::BeforeGenerateBattleData, *pveData);
  StartRow(1);
}

void Pve::RealExitDarkroom() {
  m_ExitDarkroom = false;
  if (!m_BakPveData) return;
  PveData& main = *m_BakPveData;
  PveData& room = *pveData;
  PveDataHelper::GetDarkRoomData(main, room);
  main.globalDictionary.swap(room.globalDictionary);
  main.globalDynamicRandomGroup.swap(room.globalDynamicRandomGroup);

  // Whatever stays behind must not go on acting in the dungeon.
  room.singlePve->Retire();
  for (const auto& entity : room.entitiesInBattle) {
    if (main.GetBoardEntity(entity->serialId)) {
      entity->ResetBuffOutDarkRoom();
    } else {
      entity->Retire();
    }
  }
  pveData = std::exchange(m_BakPveData, nullptr);
  FireEvent(StartRowClientEvent{{.newRoom = true}});
}

}  // namespace velmora::pve
