// The rescue of the tutorial's boss fight: the ally speaks, burns every monster and the boss, and the run goes on to
// the collection of its loot.
#include "pve/screens/battle/PveBattleRescue.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "data/LocalizedString.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/run/Pve.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/RescuePanels.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

// These delays pace the whole scene, since each step schedules the next. Two lines of 3 seconds
// put OnBossTips about 6 seconds after the start. The burning then lasts as long as there are
// cards, and after the last one 1, 3, 2 and 3 seconds, 9 in all, lead to OnKillBossTips.
constexpr float kLineSeconds = 3;
constexpr float kBurnInterval = 1;
constexpr float kFinalFireSeconds = 2;

using Self = PveBattleRescue;

// The run, while it has its data.
Pve* Played(const Ref<Pve>& run) { return run && run->pveData ? run.Get() : nullptr; }

}  // namespace

PveBattleRescue::PveBattleRescue(Stage stage) : m_Stage(std::move(stage)), m_Quorvel(std::make_unique<Quorvel>()) {
  // Reads m_Stage and not the parameter, which has already been moved from.
  m_Quorvel->Init(m_Stage.ally);
}

PveBattleRescue::~PveBattleRescue() = default;

// Drops the card lists and the boss's id but does not touch the ally. End is the counterpart that
// also hides him.
void PveBattleRescue::Reset() {
  m_Queue.clear();
  m_TransList.clear();
  m_BossSerialId = 0;
}

void PveBattleRescue::End() {
  m_Quorvel->HideQuorvel();
  m_Queue.clear();
  m_TransList.clear();
}

// First link of the chain. Later steps are reached through timers bound to whileOpen, so a step
// that schedules no successor would stop the rescue, and the rescued callback would not come.
void PveBattleRescue::OnQuorvelAppear() {
  m_Quorvel->SetQuorvelInfo();
  m_Stage.bubble.SetPos(BubbleType::Quorvel);
  m_Stage.bubble.SetInfo(LocalizedString("DungeonText92").Val());
  GameCore::Timer().AddTask(m_Stage.whileOpen, kLineSeconds, false, {this, &Self::OnQuorvelTips});
}

void PveBattleRescue::OnQuorvelTips() {
  m_Stage.bubble.SetPos(BubbleType::Boss);
  m_Stage.bubble.SetInfo(LocalizedString("DungeonText136").Val());
  GameCore::Timer().AddTask(m_Stage.whileOpen, kLineSeconds, false, {this, &Self::OnBossTips});
}

// The list is filled afresh each time, so a second rescue does not burn the first one's cards.
void PveBattleRescue::OnBossTips() {
  m_Stage.bubble.HideUI();
  m_Queue.clear();
  m_TransList.clear();
  for (const auto& [serialId, card] : m_Stage.cards) {
    // The run is tested for every card, so without a run or its data each entity is null and both
    // lists stay empty.
    const auto entity = Played(m_Stage.run) ? m_Stage.run->GetEntity(serialId) : nullptr;
    if (!card || !entity || !entity->InBattle()) continue;
    const CardDefine kind = card->GetCardDefine();
    // Only a boss or monster that is in battle burns. With a boss, two fighting monsters and a
    // chest on the board, three cards are listed.
    if (kind != CardDefine::Boss && kind != CardDefine::Monster) continue;
    // The same card goes into both lists because they are used up differently: OnMonsterAttack
    // empties m_Queue one card at a time, while m_TransList stays whole for the last volley in
    // OnBossAttackFinishTips.
    m_Queue.push_back(card.Get());
    m_TransList.push_back(card.Get());
    if (kind == CardDefine::Boss) m_BossSerialId = serialId;
  }
  // A repeating task: it runs until OnMonsterAttack finds the queue empty and removes it.
  GameCore::Timer().AddTask(m_Stage.whileOpen, kBurnInterval, true, {this, &Self::OnMonsterAttack});
}

void PveBattleRescue::OnMonsterAttack() {
  if (!m_Queue.empty()) {
    // Held by handle and captured by value, because the effect is delivered through a callback and
    // the card may be gone by then. The callback tests it again and recycles the effect if there
    // is nothing left to burn.
    const Handle<EntityInPve> card = m_Queue.front();
    m_Queue.pop_front();
    const Handle<SceneObject> ally = m_Stage.ally;
    EffGameObjectHelper::Create(
        "EFF_Fire", {&m_Stage.whileOpen, [card, ally](const Ref<EffSceneObject>& effect) {
                       if (!effect->Target || !card || !card->gameObject) return EffGameObjectHelper::Recycle(effect);
                       effect->Target->SetParent(card->gameObject->Parent(), false);
                       effect->Target->SetActive(true);
                       effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                       const Vector3 at = card->gameObject->Position();
                       effect->Target->SetPosition(at);
                       const float seconds = ally ? glm::length(ally->Position() - at) / 3 : 0;
                       // Start and end are the same point, so the fire stays on the card and the
                       // tween only measures how long it burns: an ally 6 units away gives 2
                       // seconds, and no ally gives 0. The captured reference keeps the effect
                       // alive until it is recycled.
                       Tweens::Move(effect->Target, at, seconds).OnComplete({effect.Get(), [effect] {
                                                                               EffGameObjectHelper::Recycle(effect);
                                                                             }});
                     }});
  }
  // With three cards, the first two ticks return here and the third, having taken the last card,
  // stops the task and moves on. An empty queue gets through on the first tick, so a rescue with
  // nobody to burn still reaches its end.
  if (!m_Queue.empty()) return;
  GameCore::Timer().RemoveTask({this, &Self::OnMonsterAttack});
  GameCore::Timer().AddTask(m_Stage.whileOpen, kBurnInterval, false, {this, &Self::OnMonsterFinish});
}

void PveBattleRescue::OnMonsterFinish() {
  m_Stage.bubble.SetPos(BubbleType::Quorvel);
  m_Stage.bubble.SetInfo(LocalizedString("DungeonText95").Val());
  GameCore::Timer().AddTask(m_Stage.whileOpen, kLineSeconds, false, {this, &Self::OnBossAttackFinishTips});
}

void PveBattleRescue::OnBossAttackFinishTips() {
  m_Stage.bubble.HideUI();
  const Handle<SceneObject> ally = m_Stage.ally;
  // All the fires are launched together this time, each flying from the ally to its card.
  for (const auto& card : m_TransList) {
    EffGameObjectHelper::Create("EFF_Fire", {&m_Stage.whileOpen, [card, ally](const Ref<EffSceneObject>& effect) {
                                               if (!effect->Target || !card || !card->gameObject || !ally)
                                                 return EffGameObjectHelper::Recycle(effect);
                                               effect->Target->SetParent(ally->Parent(), false);
                                               effect->Target->SetActive(true);
                                               effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                                               const Vector3 from = ally->Position();
                                               const Vector3 to = card->gameObject->Position();
                                               effect->Target->SetPosition(from);
                                               // The flight time grows with the distance, at 6
                                               // units a second: 12 units take 2 seconds, which is
                                               // just the wait before OnQuorvelFinish. The card is
                                               // hidden on landing, and its handle is tested once
                                               // more because it may have gone during the flight.
                                               Tweens::Move(effect->Target, to, glm::length(to - from) / 6)
                                                   .OnComplete({effect.Get(), [effect, card] {
                                                                  EffGameObjectHelper::Recycle(effect);
                                                                  if (card && card->gameObject)
                                                                    card->gameObject->SetActive(false);
                                                                }});
                                             }});
  }
  // Sent in the same call that launches the fires, without waiting for them to land. The id is the
  // one OnBossTips noted.
  if (Played(m_Stage.run)) m_Stage.run->Inputs().SendQuornvelKillBossClientEvent(m_BossSerialId);
  GameCore::Timer().AddTask(m_Stage.whileOpen, kFinalFireSeconds, false, {this, &Self::OnQuorvelFinish});
}

void PveBattleRescue::OnQuorvelFinish() {
  m_Stage.bubble.SetPos(BubbleType::Quorvel);
  m_Stage.bubble.SetInfo(LocalizedString("DungeonText96").Val());
  GameCore::Timer().AddTask(m_Stage.whileOpen, kLineSeconds, false, {this, &Self::OnKillBossTips});
}

void PveBattleRescue::OnKillBossTips() {
  m_Stage.bubble.HideUI();
  m_Quorvel->HideQuorvel();
  // Comes last, so the bubble and the ally are already hidden when the callback takes over.
  m_Stage.rescued();
}

}  // namespace velmora
