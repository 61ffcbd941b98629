/*
 * Runs one pooled card of the battle board by passing work to its parts. Init binds the card to an
 * entity and resets what the last one left behind; from then on the entity is looked up in the run
 * by serialId. UpdateRound redraws from the entity's present state, while UpdateAttribute takes a
 * single change and picks the part that shows it, by attribute and reason. Health changes end in
 * ApplyHp, called directly or handed to the blows as a callback. Work bound to m_WhileShown ends
 * when the card is given back or bound anew.
 */
#include "pve/screens/battle/EntityInPve.h"

#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/Prefab.h"
#include "game/HotfixMain.h"
#include "pve/screens/battle/PveCardBoard.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PvePoolManager.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;
using Reason = AttributeChangeReasonType;

constexpr int kNoviceGuideCard = 1060037;
constexpr float kWarningShare = 0.3f;

// Monsters are split by their table entry, since a boss has a card kind of its own. Entity types
// not named here are shown as plain items.
CardDefine KindOf(const EntityBase& entity) {
  switch (entity.GetEntityType()) {
    case EntityType::Hero: return CardDefine::Hero;
    case EntityType::Monster:
      return EntityHelper::GetMonsterType(entity.tableId) == MonsterType::Boss ? CardDefine::Boss : CardDefine::Monster;
    case EntityType::Chest: return CardDefine::Chest;
    case EntityType::Decoration: return CardDefine::Decoration;
    case EntityType::Scroll: return CardDefine::Scroll;
    case EntityType::Attendant: return CardDefine::Attandent;
    case EntityType::Surface: return CardDefine::Surface;
    case EntityType::Npc: return CardDefine::Npc;
    default: return CardDefine::Item;
  }
}

}  // namespace

// The parts are built once, before an entity is known: serialId and tableId are still 0 and m_Pve
// is empty until Init. The order matters, as the faces are used by all later parts, and the blows
// need the floaters and the address of the finished motion.
EntityInPve::EntityInPve(Handle<SceneObject> view) : HotfixObjectBase(std::move(view)), gameObject(Target) {
  if (!gameObject) throw std::logic_error("A card needs a view.");
  m_Faces = std::make_unique<EntityInPveFaces>(gameObject, tableId);
  m_Figures = std::make_unique<EntityInPveFigures>(EntityInPveFigures::Stage{
      .faces = *m_Faces, .run = m_Pve, .serialId = serialId, .tableId = tableId, .damageSubType = m_DamageSubType});
  m_Floaters = std::make_unique<EntityInPveFloaters>(*m_Faces, m_WhileShown);
  m_Buffs = std::make_unique<EntityInPveBuffs>(EntityInPveBuffs::Stage{.card = gameObject,
                                                                       .faces = *m_Faces,
                                                                       .run = m_Pve,
                                                                       .board = m_Board,
                                                                       .serialId = serialId,
                                                                       .whileShown = m_WhileShown});
  m_Motion = std::make_unique<EntityInPveMotion>(EntityInPveMotion::Stage{
      .card = gameObject,
      .faces = *m_Faces,
      .tableId = tableId,
      .appeared = {this,
                   [this] {
                     if (m_Board) m_Board->AppearBubbleDriving(*this);
                   }},
      .bossRevealed = {this,
                       [this] {
                         if (!m_Board || !m_Pve) return;
                         m_Board->OnBossRevealed(*this);
                         PlayEffectBehavior::PlayEffect(*m_Pve, serialId, serialId, "EFF_BossAppear", 0);
                       }},
      .turnBackRevealed = {this,
                           [this] {
                             if (m_Board) m_Board->OnTurnBackRevealed();
                           }},
      .showFigures = {this, [this] { m_Figures->UpAttributeOnRotate(); }}});
  m_Blows = std::make_unique<EntityInPveBlows>(
      EntityInPveBlows::Stage{.card = gameObject,
                              .faces = *m_Faces,
                              .floaters = *m_Floaters,
                              .run = m_Pve,
                              .whileShown = m_WhileShown,
                              .applyHp = {this, &EntityInPve::ApplyHp},
                              .defend = {m_Motion.get(), &EntityInPveMotion::InternalDefend}});
}

EntityInPve::~EntityInPve() = default;

void EntityInPve::OnSpawn() {
  HotfixObjectBase::OnSpawn();
  gameObject->SetActive(true);
}

void EntityInPve::OnUnspawn() {
  m_Buffs->CleanAllBuffGameObject();
  m_Buffs->CleanAllLinkEffectGameObject();
  m_Buffs->CleanOtherEffectGameObject();
  m_Buffs->StopLifeLink();
  // Ended before the card is parked, so that no timer, routine or load of this showing reaches a
  // card that lies in the pool or already shows another entity.
  m_WhileShown.End();
  if (gameObject) {
    Tweens::Kill(*gameObject);
    gameObject->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
    gameObject->SetActive(false);
  }
  m_Faces->ReleaseMaskIcon();
  ClearGuideUI();
  HotfixObjectBase::OnUnspawn();
}

void EntityInPve::Release(bool isShutdown) {
  m_WhileShown.End();
  HotfixObjectBase::Release(isShutdown);
}

// The old showing is ended first, because GuideHandle at the end may begin a load that belongs to
// the new one. The ids and the run are set before the parts are reset and drawn, and the kind is
// chosen before the picture and the figures are filled in.
void EntityInPve::Init(PveCardBoard& board, EntityBase& entity, const Ref<Sprite>& picture) {
  m_WhileShown.End();
  m_Board = &board;
  serialId = entity.serialId;
  tableId = entity.tableId;
  row = entity.entityPosition.row;
  m_Pve = entity.pve;
  // A pooled card starts afresh whatever it showed before.
  m_Motion->Reset();
  m_Floaters->Reset();
  m_Blows->Reset();
  m_DamageSubType = DamageSubType::None;

  m_Faces->Show(KindOf(entity));
  m_Faces->SetIcon(picture);
  m_Figures->ShowEntity(entity);
  m_Buffs->CleanAllBuffGameObject();
  m_Buffs->CleanAllLinkEffectGameObject();
  m_Buffs->StopLifeLink();
  GuideHandle(tableId);
}

// Looked up afresh on each call, so no pointer to an entity is kept. The result is null before
// Init and may be null later, which callers have to check.
Ptr<EntityBase> EntityInPve::Entity() const { return m_Pve ? m_Pve->GetEntity(serialId).Get() : nullptr; }

void EntityInPve::UpdateRound() {
  const auto entity = Entity();
  if (!entity) return;
  m_Figures->UpdateRound(*entity);
  m_Buffs->Update(*entity);
  HandleWarningUI(entity->serialId);
  // Only the hero's card changes its drawing order here, and it goes back once no links are left.
  if (m_Faces->Kind() == CardDefine::Hero) SetSortingOrder(m_Buffs->HasLinks());
}

void EntityInPve::HandleWarningUI(int entitySerialId) {
  if (!m_Pve || !m_Board || entitySerialId != m_Pve->GetHeroSerialId()) return;
  const auto hero = m_Pve->GetHero();
  if (!hero) return;
  const int most = hero->GetFinalAttribute(AttributeDefine::HPMax);
  const int hp = hero->GetFinalAttribute(AttributeDefine::HP);
  // Reported both ways, so the warning also goes off when health recovers. With a maximum of 100,
  // 30 points give a share of 0.3 and warn, while 31 do not. A maximum of 0 gives no warning and
  // is never divided by.
  m_Board->OnDeathWarning(most > 0 && static_cast<float>(hp) / static_cast<float>(most) <= kWarningShare);
}

void EntityInPve::GuideHandle(int entityTableId) {
  if (entityTableId != kNoviceGuideCard) return;
  EntityClientHelper::OnHandleBeginnerGuide(
      gameObject, {&m_WhileShown, [this](const Ref<EffSceneObject>& marker) { SetGuideUIObj(marker); }}, true);
}

void EntityInPve::SetGuideUIObj(const Ref<EffSceneObject>& marker) {
  if (marker) m_GuideUIObj = marker;
}

void EntityInPve::ClearGuideUI() {
  // The member is emptied as the marker is handed over, so a second call has nothing to recycle.
  if (m_GuideUIObj) EffGameObjectHelper::Recycle(std::exchange(m_GuideUIObj, nullptr));
}

// The figure takes the final value and the floating number the difference. When the figures refuse
// the change, neither is shown, so the two stay in step.
void EntityInPve::ApplyHp(int finalValue, int deltaValue, DamageSubType damageSubType) {
  if (!m_Figures->IsCanUpdateByHp(finalValue, deltaValue)) return;
  m_Figures->UpdateHp(finalValue);
  m_Floaters->UpdateChangeHp(deltaValue, damageSubType);
}

// The damage kind is stored and a revival redraws the whole card before the single change is
// handled. Attributes other than health, attack and intelligence have no display of their own
// here.
void EntityInPve::UpdateAttribute(EntityInPve* caster, AttributeDefine attributeDefine, int finalValue, int deltaValue,
                                  const AttributeChangeReason& reason) {
  m_DamageSubType = reason.damageSubType;
  const Reason why = reason.attributeChangeReasonType;
  if (why == Reason::Revive) UpdateRound();
  // Equipment can shift the hero's health share without a blow, so a warning that is already open
  // is judged again.
  if (why == Reason::Equipment && GetCardDefine() == CardDefine::Hero && attributeDefine == AttributeDefine::HP &&
      m_Board && m_Board->IsOpenWarningUI()) {
    HandleWarningUI(serialId);
  }
  switch (attributeDefine) {
    case AttributeDefine::HP:
      if (why == Reason::Refresh || why == Reason::None) return;
      if (why == Reason::Skill) return m_Blows->SkillHit(caster, finalValue, deltaValue, reason);
      // A change by behaviour travels as a trail first and is applied through the blows. With a
      // difference of 0 there is nothing to send, so it falls through to ApplyHp.
      if (why == Reason::Behavior && deltaValue != 0) return m_Blows->Trail(caster, finalValue, deltaValue);
      return ApplyHp(finalValue, deltaValue, DamageSubType::Normal);
    case AttributeDefine::Attack:
      if (why == Reason::None) return;
      if (why == Reason::RefreshMonster && !m_Figures->IsCanUpdateByAttack(finalValue, deltaValue)) return;
      m_Figures->UpdateAttack(finalValue);
      return m_Floaters->UpdateChangeAttack(deltaValue);
    case AttributeDefine::Intelligence:
      if (why == Reason::RefreshMonster) return;
      m_Figures->UpdateIntelligence(finalValue);
      return m_Floaters->UpdateChangeIntelligence(deltaValue);
    default: return;
  }
}

// The callback runs before Create returns when an idle card is found, and after the template has
// loaded otherwise, so callers must be ready for both.
void EntityInPveHelper::Create(const Callback& callback) {
  auto& pool = PvePoolManager::GetEntityInPvePool();
  if (const auto idle = pool.Spawn()) return callback(idle);
  // The callback is captured by value because the load may finish after Create has returned. The
  // new card is registered before it is handed out, so the pool already knows it when it comes
  // back.
  const auto made = [callback](const Ref<Prefab>& prefab) {
    const auto card = MakeRef<EntityInPve>(prefab->Instantiate(HotfixMain::HotfixObjectPool().PoolRoot()));
    PvePoolManager::GetEntityInPvePool().Register(card, true);
    callback(card);
  };
  GameCore::Resource().Load<Prefab>(EntityClientHelper::GetEntityBgResPath(),
                                    Delegate<void(const Ref<Prefab>&)>::Adapt(callback, made));
}

ObjectPool<EntityInPve>& PvePoolManager::GetEntityInPvePool() { return GetPool<EntityInPve>(PoolInPve::EntityInPve); }

}  // namespace velmora
