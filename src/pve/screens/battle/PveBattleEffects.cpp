// What the run asks to be shown or heard on the board: effects on cards, dashes, summons and sounds.
#include "pve/screens/battle/PveBattleEffects.h"

#include "data/rows/DRMainhero.h"
#include "data/rows/DRPveskill.h"
#include "dungeon/PveLog.h"
#include "dungeon/entities/Monsters.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "panels/helpers/SoundExtension.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/HeroPanels.h"
#include "pve/screens/battle/RescuePanels.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "views/prefabs/pve/Effects/EFF_PveAttackEffect.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

using namespace pve;

// Shared by dashes and summons: 24 units take 24 / 12 = 2 s.
constexpr float kDashSpeed = 12;
constexpr float kEffectSeconds = 2;

using Self = PveBattleEffects;

}  // namespace

PveBattleEffects::PveBattleEffects(Stage stage)
    : m_Stage(std::move(stage)),
      m_PveBossAppearBossInfo(std::make_unique<PveBossAppearBossInfo>()),
      m_PveBossSkillEffect(std::make_unique<BossSkillEffect>()) {}

// Defined here because the header only declares the two panel classes, and unique_ptr needs the
// complete types to delete them.
PveBattleEffects::~PveBattleEffects() = default;

bool PveBattleEffects::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

// Gives null both for an unknown id and for a card that is still loading, so callers need a single
// check.
Ptr<EntityInPve> PveBattleEffects::CardOf(int serialId) const {
  const auto card = m_Stage.cards.find(serialId);
  return card == m_Stage.cards.end() ? nullptr : card->second.Get();
}

// Must run before Reset and OpenBossSkillEffect, which use the panel handles taken here.
void PveBattleEffects::Init(const PveBattleView& view) {
  m_BossAppearInfo = view.BossAppearInfo.Object();
  m_BossSkillEffect = view.BossSkillEffect.Object();
  m_PveBossSkillEffect->Init(m_BossSkillEffect);
}

void PveBattleEffects::Reset() {
  m_BossSkillEffect->SetActive(false);
  m_BossAppearInfo->SetActive(false);
}

// Settles place, parent and caster now, but the effect itself comes later through the callback.
// Cards are therefore kept as handles and checked again when it arrives.
void PveBattleEffects::PlayEffectClient(const PlayEffectBehaviorParam& param) {
  if (!HasRun() || param.effect.empty()) return;
  const Handle<SceneObject> root = m_Stage.root;
  Handle<SceneObject> anchor = root;
  Handle<EntityInPve> target;
  // Ids of 0 or less mean no target. Then, or when the target has no card, the screen's root stays
  // the anchor.
  if (param.targetSerialId > 0) target = CardOf(param.targetSerialId).Get();
  if (target && target->gameObject) anchor = target->gameObject;
  // Taken at the time of the request: the effect goes to where the target stood, even if the card
  // has moved or left by the time it is loaded.
  const Vector3 at = anchor->Position();
  Handle<SceneObject> parent = anchor->Parent();
  const int ownerId = param.ownerSerialId;
  const Handle<EntityInPve> caster = CardOf(ownerId).Get();
  // The caster's parent wins over the anchor's, and the root stands in below if neither gives one.
  if (caster && caster->gameObject) parent = caster->gameObject->Parent();
  const std::string name = param.effect;
  EffGameObjectHelper::Create(
      name, {&m_Stage.whileOpen, [=, this](const Ref<EffSceneObject>& effect) {
               if (!effect->Target) return;
               effect->Target->SetActive(true);
               effect->Target->SetParent(parent ? parent : root, false);
               effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
               const auto shower = m_Stage.run->GetEntity(ownerId);
               // Any effect owned by a boss also feeds the arrival panel, which is handed
               // bossShown along with it.
               if (shower && EntityHelper::GetMonsterType(shower->tableId) == MonsterType::Boss) {
                 m_PveBossAppearBossInfo->Init(m_BossAppearInfo, effect->Target, m_Stage.bossShown);
                 m_PveBossAppearBossInfo->SetBossInfo(*shower);
               }
               if (name != "EFF_PveAttackEffect") {
                 effect->Target->SetPosition(at);
                 // Every effect but the dash stands still at the target's place and is recycled
                 // after kEffectSeconds.
                 return EffGameObjectHelper::Recycle(effect, kEffectSeconds);
               }
               // A dash: the caster's portrait rides the effect to the target.
               const auto hero = caster ? EntityClientHelper::GetMainHeroData(caster->tableId) : nullptr;
               // A dash needs the caster's card and a main hero row for its portrait. Without them
               // the effect is recycled at once.
               if (!caster || !caster->gameObject || !hero) {
                 PveLog::Warning("A dash of {0} has no hero card to start from.", name);
                 return EffGameObjectHelper::Recycle(effect);
               }
               effect->Target->SetLocalScale(caster->EntityLocalScale() * EffSceneObject::kCanvasScale);
               // Cleared first, since it still holds the previous dash's anchor and this effect
               // may have no ReferenceCollector.
               m_PursuitObj = nullptr;
               if (const auto rc = effect->Target->GetComponent<ReferenceCollector>()) {
                 EFFPveAttackEffectView dash;
                 dash.Bind(*rc);
                 m_PursuitObj = dash.Entity.Object();
               }
               // OnSetHeroMaskParent reads m_PursuitObj, so the anchor has to be set before the
               // portrait is asked for.
               const auto portrait = UIEntityBase::Pop<HeroMaskIcon>(hero->Id, {this, &Self::OnSetHeroMaskParent});
               const Vector3 start = caster->gameObject->Position();
               effect->Target->SetPosition(start);
               // The time follows from the distance: 6 units at speed 12 take 0.5 s.
               Tweens::Move(effect->Target, at, glm::length(at - start) / kDashSpeed)
                   .SetEase(Ease::Linear)
                   .OnComplete({this, [effect, portrait] {
                                  // The portrait hangs inside the effect, so it is given back
                                  // before the effect is.
                                  portrait->Recycle();
                                  EffGameObjectHelper::Recycle(effect);
                                }});
             }});
}

// Without an anchor the portrait is left under the parent it has.
void PveBattleEffects::OnSetHeroMaskParent(UIEntityBase& widget) {
  if (m_PursuitObj) widget.SetParent(m_PursuitObj);
}

// Sends a fire effect from the summoner's card to the new one. Entities that are not summoned
// monsters, and summoners without a card, are passed over silently.
void PveBattleEffects::PlaySummonedEffectClient(EntityBase& entity, EntityInPve& summoned) {
  const auto monster = dynamic_cast<SummonedMonster*>(&entity);
  if (!monster) return;
  const int summonerId = monster->GetSummonEntitySerialId();
  const Handle<EntityInPve> summoner = summonerId > 0 ? CardOf(summonerId).Get() : nullptr;
  if (!summoner || !summoner->gameObject) return;
  // A handle and not the reference, because the card may be gone when the effect has loaded; the
  // callback checks both cards first.
  const Handle<EntityInPve> arrival = &summoned;
  EffGameObjectHelper::Create(
      "EFF_Fire", {&m_Stage.whileOpen, [summoner, arrival](const Ref<EffSceneObject>& effect) {
                     if (!effect->Target || !summoner || !arrival) return EffGameObjectHelper::Recycle(effect);
                     effect->Target->SetActive(true);
                     effect->Target->SetParent(summoner->gameObject->Parent(), false);
                     effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                     effect->Target->SetLocalScale(summoner->EntityLocalScale() * EffSceneObject::kCanvasScale);
                     const Vector3 start = summoner->gameObject->Position();
                     const Vector3 end = arrival->gameObject->Position();
                     effect->Target->SetPosition(start);
                     // Completion is bound to the effect, and its callback uses nothing of this
                     // object.
                     Tweens::Move(effect->Target, end, glm::length(end - start) / kDashSpeed)
                         .SetEase(Ease::Linear)
                         .OnComplete({effect.Get(), [effect] { EffGameObjectHelper::Recycle(effect); }});
                   }});
}

void PveBattleEffects::PlaySkillSound(const pve::PlayMusicEvent& event) {
  const auto skill = TableMgr::GetDataRow<DRPveskill>(event.skillTableId);
  if (!skill) return;
  SoundExtension::PlaySoundEffects(
      skill->AttackMusic, event.isMonsterSkill ? SoundGroupType::MonsterSkillEffect : SoundGroupType::SkillEffect);
}

void PveBattleEffects::PlayMusicEvent(int musicId) { EntityClientHelper::PlayMusicByEntityState(musicId); }

void PveBattleEffects::OpenBossSkillEffect(int serialId, int skillTableId, int effectTableId) {
  if (!HasRun()) return;
  const auto entity = m_Stage.run->GetEntity(serialId);
  if (!entity) return;
  // The panel is filled before it is shown, so it does not appear with the previous skill's
  // content.
  m_PveBossSkillEffect->SetBossInfo(*m_Stage.run, *entity, skillTableId, effectTableId);
  m_BossSkillEffect->SetActive(true);
}

}  // namespace velmora
