// The rescue of the tutorial's boss fight: the ally speaks, burns every monster and the boss, and the run goes on to
// the collection of its loot.
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "data/LocalizedString.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/RescuePanels.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr float kLineSeconds = 3;
constexpr float kBurnInterval = 1;
constexpr float kFinalFireSeconds = 2;
constexpr float kKillBossSeconds = 1.5f;

}  // namespace

void PveBattleFormController::OnQuorvelAppear() {
  m_Quorvel->SetQuorvelInfo();
  m_CBubbleTips->SetPos(BubbleType::Quorvel);
  m_CBubbleTips->SetInfo(LocalizedString("DungeonText92").Val());
  GameCore::Timer().AddTask(WhileOpen(), kLineSeconds, false, {this, &Self::OnQuorvelTips});
}

void PveBattleFormController::OnQuorvelTips() {
  m_CBubbleTips->SetPos(BubbleType::Boss);
  m_CBubbleTips->SetInfo(LocalizedString("DungeonText136").Val());
  GameCore::Timer().AddTask(WhileOpen(), kLineSeconds, false, {this, &Self::OnBossTips});
}

// The list is filled afresh each time, so a second rescue does not burn the first one's cards.
void PveBattleFormController::OnBossTips() {
  m_CBubbleTips->HideUI();
  m_Queue.clear();
  m_TransList.clear();
  for (const auto& [serialId, card] : entitiesInPve) {
    const auto entity = HasRun() ? pve->GetEntity(serialId) : nullptr;
    if (!card || !entity || !entity->InBattle()) continue;
    const CardDefine kind = card->GetCardDefine();
    if (kind != CardDefine::Boss && kind != CardDefine::Monster) continue;
    m_Queue.push_back(card.Get());
    m_TransList.push_back(card.Get());
    if (kind == CardDefine::Boss) m_BossSerialId = serialId;
  }
  GameCore::Timer().AddTask(WhileOpen(), kBurnInterval, true, {this, &Self::OnMonsterAttack});
}

void PveBattleFormController::OnMonsterAttack() {
  if (!m_Queue.empty()) {
    const Handle<EntityInPve> card = m_Queue.front();
    m_Queue.pop_front();
    const Handle<SceneObject> ally = m_QuorvelInBattle;
    EffGameObjectHelper::Create(
        "EFF_Fire", {&WhileOpen(), [card, ally](const Ref<EffSceneObject>& effect) {
                       if (!effect->Target || !card || !card->gameObject) return EffGameObjectHelper::Recycle(effect);
                       effect->Target->SetParent(card->gameObject->Parent(), false);
                       effect->Target->SetActive(true);
                       effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                       const Vector3 at = card->gameObject->Position();
                       effect->Target->SetPosition(at);
                       const float seconds = ally ? glm::length(ally->Position() - at) / 3 : 0;
                       Tweens::Move(effect->Target, at, seconds).OnComplete({effect.Get(), [effect] {
                                                                               EffGameObjectHelper::Recycle(effect);
                                                                             }});
                     }});
  }
  if (!m_Queue.empty()) return;
  GameCore::Timer().RemoveTask({this, &Self::OnMonsterAttack});
  GameCore::Timer().AddTask(WhileOpen(), kBurnInterval, false, {this, &Self::OnMonsterFinish});
}

void PveBattleFormController::OnMonsterFinish() {
  m_CBubbleTips->SetPos(BubbleType::Quorvel);
  m_CBubbleTips->SetInfo(LocalizedString("DungeonText95").Val());
  GameCore::Timer().AddTask(WhileOpen(), kLineSeconds, false, {this, &Self::OnBossAttackFinishTips});
}

void PveBattleFormController::OnBossAttackFinishTips() {
  m_CBubbleTips->HideUI();
  const Handle<SceneObject> ally = m_QuorvelInBattle;
  for (const auto& card : m_TransList) {
    EffGameObjectHelper::Create("EFF_Fire", {&WhileOpen(), [card, ally](const Ref<EffSceneObject>& effect) {
                                               if (!effect->Target || !card || !card->gameObject || !ally)
                                                 return EffGameObjectHelper::Recycle(effect);
                                               effect->Target->SetParent(ally->Parent(), false);
                                               effect->Target->SetActive(true);
                                               effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                                               const Vector3 from = ally->Position();
                                               const Vector3 to = card->gameObject->Position();
                                               effect->Target->SetPosition(from);
                                               Tweens::Move(effect->Target, to, glm::length(to - from) / 6)
                                                   .OnComplete({effect.Get(), [effect, card] {
                                                                  EffGameObjectHelper::Recycle(effect);
                                                                  if (card && card->gameObject)
                                                                    card->gameObject->SetActive(false);
                                                                }});
                                             }});
  }
  if (HasRun()) pve->SendQuornvelKillBossClientEvent(m_BossSerialId);
  GameCore::Timer().AddTask(WhileOpen(), kFinalFireSeconds, false, {this, &Self::OnQuorvelFinish});
}

void PveBattleFormController::OnQuorvelFinish() {
  m_CBubbleTips->SetPos(BubbleType::Quorvel);
  m_CBubbleTips->SetInfo(LocalizedString("DungeonText96").Val());
  GameCore::Timer().AddTask(WhileOpen(), kLineSeconds, false, {this, &Self::OnKillBossTips});
}

void PveBattleFormController::OnKillBossTips() {
  m_CBubbleTips->HideUI();
  m_Quorvel->HideQuorvel();
  m_IsNovicePveKillBoss = true;
  if (HasRun()) pveData().IsNovicePveKillBoss = true;
  GameCore::Timer().AddTask(WhileOpen(), kKillBossSeconds, false, {this, &Self::OnKillBoss});
}

}  // namespace velmora
