// What the run asks to be shown or heard on the board: effects on cards, dashes, summons and sounds.
#include "data/rows/DRMainhero.h"
#include "data/rows/DRPveskill.h"
#include "engine/prefab/ReferenceCollector.h"
#include "panels/helpers/SoundExtension.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/core/PveLog.h"
#include "pve/core/entities/Monsters.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/HeroPanels.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/RescuePanels.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr float kDashSpeed = 12;
constexpr float kEffectSeconds = 2;

}  // namespace

void PveBattleFormController::PlayEffectClient(const PlayEffectBehaviorParam& param) {
  if (!HasRun() || param.effect.empty()) return;
  Handle<SceneObject> anchor = Object();
  Handle<EntityInPve> target;
  if (param.targetSerialId > 0) target = GetEntityInPve(param.targetSerialId).Get();
  if (target && target->gameObject) anchor = target->gameObject;
  const Vector3 at = anchor->Position();
  Handle<SceneObject> parent = anchor->Parent();
  const int ownerId = param.ownerSerialId;
  const Handle<EntityInPve> caster = GetEntityInPve(ownerId).Get();
  if (caster && caster->gameObject) parent = caster->gameObject->Parent();
  const std::string name = param.effect;
  EffGameObjectHelper::Create(
      name, {&WhileOpen(), [=, this](const Ref<EffSceneObject>& effect) {
               if (!effect->Target) return;
               effect->Target->SetActive(true);
               effect->Target->SetParent(parent ? parent : Object(), false);
               effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
               const auto shower = pve->GetEntity(ownerId);
               if (shower && EntityHelper::GetMonsterType(shower->tableId) == MonsterType::Boss) {
                 m_PveBossAppearBossInfo->Init(m_BossAppearInfo, effect->Target, {this, &Self::ShowBossBubble});
                 m_PveBossAppearBossInfo->SetBossInfo(*shower);
               }
               if (name != "EFF_PveAttackEffect") {
                 effect->Target->SetPosition(at);
                 return EffGameObjectHelper::Recycle(effect, kEffectSeconds);
               }
               // A dash: the caster's portrait rides the effect to the target.
               const auto hero = caster ? EntityClientHelper::GetMainHeroData(caster->tableId) : nullptr;
               if (!caster || !caster->gameObject || !hero) {
                 PveLog::Warning("A dash of {0} has no hero card to start from.", name);
                 return EffGameObjectHelper::Recycle(effect);
               }
               effect->Target->SetLocalScale(caster->EntityLocalScale() * EffSceneObject::kCanvasScale);
               const auto rc = effect->Target->GetComponent<ReferenceCollector>();
               m_PursuitObj = rc ? rc->Get("Entity") : nullptr;
               const auto portrait = UIEntityBase::Pop<HeroMaskIcon>(hero->Id, {this, &Self::OnSetHeroMaskParent});
               const Vector3 start = caster->gameObject->Position();
               effect->Target->SetPosition(start);
               Tweens::Move(effect->Target, at, glm::length(at - start) / kDashSpeed)
                   .SetEase(Ease::Linear)
                   .OnComplete({this, [effect, portrait] {
                                  portrait->Recycle();
                                  EffGameObjectHelper::Recycle(effect);
                                }});
             }});
}

void PveBattleFormController::OnSetHeroMaskParent(UIEntityBase& widget) {
  if (m_PursuitObj) widget.SetParent(m_PursuitObj);
}

void PveBattleFormController::PlaySummonedEffectClient(EntityBase& entity, EntityInPve& summoned) {
  const auto monster = dynamic_cast<SummonedMonster*>(&entity);
  if (!monster) return;
  const int summonerId = monster->GetSummonEntitySerialId();
  const Handle<EntityInPve> summoner = summonerId > 0 ? GetEntityInPve(summonerId).Get() : nullptr;
  if (!summoner || !summoner->gameObject) return;
  const Handle<EntityInPve> arrival = &summoned;
  EffGameObjectHelper::Create(
      "EFF_Fire", {&WhileOpen(), [summoner, arrival](const Ref<EffSceneObject>& effect) {
                     if (!effect->Target || !summoner || !arrival) return EffGameObjectHelper::Recycle(effect);
                     effect->Target->SetActive(true);
                     effect->Target->SetParent(summoner->gameObject->Parent(), false);
                     effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                     effect->Target->SetLocalScale(summoner->EntityLocalScale() * EffSceneObject::kCanvasScale);
                     const Vector3 start = summoner->gameObject->Position();
                     const Vector3 end = arrival->gameObject->Position();
                     effect->Target->SetPosition(start);
                     Tweens::Move(effect->Target, end, glm::length(end - start) / kDashSpeed)
                         .SetEase(Ease::Linear)
                         .OnComplete({effect.Get(), [effect] { EffGameObjectHelper::Recycle(effect); }});
                   }});
}

void PveBattleFormController::PlaySkillSound(const pve::PlayMusicEvent& event) {
  const auto skill = TableMgr::GetDataRow<DRPveskill>(event.skillTableId);
  if (!skill) return;
  SoundExtension::PlaySoundEffects(
      skill->AttackMusic, event.isMonsterSkill ? SoundGroupType::MonsterSkillEffect : SoundGroupType::SkillEffect);
}

void PveBattleFormController::PlayMusicEvent(int musicId) { EntityClientHelper::PlayMusicByEntityState(musicId); }

void PveBattleFormController::OpenBossSkillEffect(int serialId, int skillTableId, int effectTableId) {
  if (!HasRun()) return;
  const auto entity = pve->GetEntity(serialId);
  if (!entity) return;
  m_PveBossSkillEffect->SetBossInfo(*pve, *entity, skillTableId, effectTableId);
  m_BossSkillEffect->SetActive(true);
}

}  // namespace velmora
