#include "pve/screens/battle/EntityInPve.h"

#include <algorithm>
#include <set>

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRBuff.h"
#include "data/rows/DRMainhero.h"
#include "dungeon/effects/States.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/motion/Animator.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "panels/effects/PvePopTips.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/screens/battle/PveCardBoard.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PvePoolManager.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kNoviceGuideCard = 1060037;
constexpr float kWarningShare = 0.3f;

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

EntityInPve::EntityInPve(Handle<SceneObject> view) : HotfixObjectBase(std::move(view)), gameObject(Target) {
  if (!gameObject) throw std::logic_error("A card needs a view.");
  RC = gameObject->GetComponent<ReferenceCollector>();
  FitCard();
  Bind();
}

EntityInPve::~EntityInPve() = default;

EntityInPve::EntityInfoShow EntityInPve::FillKind(const std::string& prefix, bool values, bool card,
                                                  const std::string& frame, const std::string& lace) {
  // One set of rising figures serves every kind of fighter: a card shows one kind at a time.
  const auto pops = [&](const std::string& name) {
    auto& shared = m_Pops[name];
    if (!shared) {
      if (const auto root = RC->Get(name)) shared = std::make_shared<PvePopTips>(root);
    }
    return shared;
  };
  EntityInfoShow show;
  show.icon = RC->Get<Image>(prefix + "Icon");
  show.iconFrame = frame.empty() ? nullptr : RC->Get<Image>(frame);
  show.iconLace = lace.empty() ? nullptr : RC->Get<Image>(lace);
  if (const auto root = RC->Get(prefix)) show.animation = root->GetComponent<Animator>();
  if (card) {
    show.cardBack = RC->Get(prefix + "CardBack");
    show.cardFront = RC->Get(prefix + "CardFront");
    show.cardShadow = RC->Get(prefix + "CardShadow");
  }
  if (!values) return show;
  show.attack = RC->Get(prefix + "Attack");
  show.attackText = RC->Get<Text>(prefix + "AttackText");
  show.attackChangeText_Red = pops("AttackChangeText_Red");
  show.attackChangeText_Green = pops("AttackChangeText_Green");
  show.attackRound = RC->Get(prefix + "AttackRound");
  show.attackRoundText = RC->Get<Text>(prefix + "AttackRoundText");
  show.hp = RC->Get(prefix + "Hp");
  show.hpText = RC->Get<Text>(prefix + "HpText");
  show.hpChangeText_Red = pops("HpChangeText_Red");
  show.hpChangeText_Green = pops("HpChangeText_Green");
  show.intelligence = RC->Get(prefix + "Intelligence");
  show.intelligenceText = RC->Get<Text>(prefix + "IntelligenceText");
  show.intelligenceChangeText_Red = pops("IntelligenceChangeText_Red");
  show.intelligenceChangeText_Green = pops("IntelligenceChangeText_Green");
  if (const auto red = RC->Get("HpChangeText_Red")) show.hpAnimation = red->GetComponent<Animator>();
  return show;
}

void EntityInPve::Bind() {
  entityInfoShowDict[CardDefine::Hero] = FillKind("Hero", true, false, "HeroBg", "");
  for (const auto& [kind, prefix] :
       {std::pair{CardDefine::Attandent, "Attandent"}, {CardDefine::Monster, "Monster"}, {CardDefine::Boss, "Boss"}}) {
    entityInfoShowDict[kind] =
        FillKind(prefix, true, true, std::string(prefix) + "Frame", std::string(prefix) + "Lace");
  }
  entityInfoShowDict[CardDefine::Npc] = FillKind("Npc", false, true, "NpcFrame", "NpcLace");
  entityInfoShowDict[CardDefine::Decoration] = FillKind("Decoration", false, true, "DecorationBg", "DecorationLace");
  entityInfoShowDict[CardDefine::Surface] = FillKind("Surface", false, false, "", "");
  entityInfoShowDict[CardDefine::Chest] = FillKind("Chest", false, false, "ChestFrame", "ChestLace");
  entityInfoShowDict[CardDefine::Item] = FillKind("Item", false, false, "ItemBg", "");
  entityInfoShowDict[CardDefine::Scroll] = FillKind("Scroll", false, false, "ScrollBg", "");
  for (const auto* name : {"MonsterIcon", "AttandentIcon", "DecorationIcon", "ChestIcon", "NpcIcon"}) {
    if (const auto picture = RC->Get(name)) picture->SetLocalScale(1);
  }
  if (const auto picture = RC->Get("BossIcon")) picture->SetLocalScale(kBossIconScale);
  m_Boss = RC->Get("Boss");
  m_CanvasGroup = gameObject->GetOrAddComponent<CanvasGroup>();
}

void EntityInPve::OnSpawn() {
  HotfixObjectBase::OnSpawn();
  gameObject->SetActive(true);
}

void EntityInPve::OnUnspawn() {
  CleanAllBuffGameObject();
  CleanAllLinkEffectGameObject();
  CleanOtherEffectGameObject();
  StopLifeLink();
  m_WhileShown.End();
  if (gameObject) {
    Tweens::Kill(*gameObject);
    gameObject->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
    gameObject->SetActive(false);
  }
  if (m_MaskIcon) std::exchange(m_MaskIcon, nullptr)->Recycle();
  ClearGuideUI();
  HotfixObjectBase::OnUnspawn();
}

void EntityInPve::Release(bool isShutdown) {
  m_WhileShown.End();
  HotfixObjectBase::Release(isShutdown);
}

void EntityInPve::Init(PveCardBoard& board, EntityBase& entity, const Ref<Sprite>& picture) {
  m_WhileShown.End();
  m_Board = &board;
  serialId = entity.serialId;
  tableId = entity.tableId;
  row = entity.entityPosition.row;
  m_Pve = entity.pve;
  // A pooled card starts afresh whatever it showed before.
  rotateNextRow = false;
  m_IsShowTips = true;
  m_CurrentRound = 0;
  m_MeteorSwarmSkillEffectDelay = 0;
  m_DamageSubType = DamageSubType::None;
  m_DelayedPop = {};

  m_CardDefine = KindOf(entity);
  entityInfoShow = &entityInfoShowDict.at(m_CardDefine);
  gameObject->SetLocalEulerAngles(Vector3(0));
  gameObject->SetLocalScale(1);
  m_CanvasGroup->Alpha = 1;
  SetSortingOrder(false);
  SetCardRootActive();
  SetIcon(picture);
  for (const auto* text : {&entityInfoShow->hpText, &entityInfoShow->attackText, &entityInfoShow->intelligenceText}) {
    if (*text) (*text)->SetText("");
  }
  UpdateHp(entity.GetFinalAttribute(AttributeDefine::HP));
  UpdateIntelligence(entity.GetFinalAttribute(AttributeDefine::Intelligence));
  UpdateAttack(entity.GetFinalAttribute(AttributeDefine::Attack));
  CleanAllBuffGameObject();
  CleanAllLinkEffectGameObject();
  StopLifeLink();
  GuideHandle(tableId);
}

void EntityInPve::SetCardRootActive() {
  for (const auto& [kind, show] : entityInfoShowDict) {
    if (const auto root = RC->Get(EnumName(kind))) root->SetActive(kind == m_CardDefine);
  }
  const bool fighter = m_CardDefine == CardDefine::Monster || m_CardDefine == CardDefine::Attandent;
  if (fighter) {
    for (const auto& group : {entityInfoShow->attack, entityInfoShow->intelligence, entityInfoShow->hp}) {
      if (group) group->SetActive(true);
    }
  }
  const bool flips = NeedRotate();
  for (const auto& part : {entityInfoShow->cardBack, entityInfoShow->cardFront, entityInfoShow->cardShadow}) {
    if (part) part->SetActive(flips);
  }
  // The back shows only while the card turns.
  if (entityInfoShow->cardBack) entityInfoShow->cardBack->SetActive(false);
  if (entityInfoShow->cardFront) entityInfoShow->cardFront->SetActive(false);
}

void EntityInPve::SetIcon(const Ref<Sprite>& picture) {
  if (m_CardDefine == CardDefine::Hero) {
    if (m_MaskIcon) std::exchange(m_MaskIcon, nullptr)->Recycle();
    if (const auto hero = EntityClientHelper::GetMainHeroData(tableId)) {
      m_MaskIcon = UIEntityBase::Pop<HeroMaskIcon>(hero->Id, {this, &EntityInPve::OnAddItem});
    }
  } else if (entityInfoShow->icon) {
    entityInfoShow->icon->SetSprite(picture);
    entityInfoShow->icon->Object().SetActive(true);
  }
  Ptr<const DRSlgprop> prop;
  const auto card = EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);
  const auto frame = entityInfoShow->iconFrame;
  if (entityInfoShow->iconLace) entityInfoShow->iconLace->Object().SetActive(false);
  if (!card || !frame) return;
  frame->Object().SetActive(card->Type == 2);
  if (m_CardDefine == CardDefine::Hero) {
    Utility::SetSprite(frame, AssetUtility::GetHeroCardEdge(AssetUtility::Ur2ImageExt(card->UR)));
  } else if (card->Type == 2) {
    Utility::SetSprite(frame, AssetUtility::GetPveIcons(card->DungeonFrame));
    if (!card->DungeonFramelace.empty() && entityInfoShow->iconLace) {
      Utility::SetSprite(entityInfoShow->iconLace, AssetUtility::GetPveIcons(card->DungeonFramelace));
    }
  } else if (m_CardDefine == CardDefine::Scroll) {
    Utility::SetSprite(frame, PveClient::GetScrollBgPath(tableId));
  } else {
    frame->Object().SetActive(false);
  }
}

void EntityInPve::OnAddItem(UIEntityBase& widget) {
  if (entityInfoShow && entityInfoShow->icon) widget.SetParent(&entityInfoShow->icon->Object());
}

Ptr<EntityBase> EntityInPve::Entity() const { return m_Pve ? m_Pve->GetEntity(serialId).Get() : nullptr; }

bool EntityInPve::IsBossMonster() const { return EntityHelper::GetMonsterType(tableId) == MonsterType::Boss; }

Vector3 EntityInPve::EntityLocalScale() const {
  for (const auto* name : {"Hero", "Monster", "Boss", "Attandent"}) {
    const auto root = RC->Get(name);
    if (root && root->ActiveSelf()) return root->LocalScale();
  }
  return Vector3(1);
}

// A card keeps its size and sits in the middle of whatever holds it: a slot, or the layer of flights.
void EntityInPve::FitCard() {
  if (const auto rect = RectTransform::Of(*gameObject)) {
    rect->SetAnchors(Vector2(0.5f));
    rect->SetPivot(Vector2(0.5f));
    rect->SetSize(kCardSize);
  }
}

// The card's own drawing order is made when first needed, once the card sits on the board's canvas.
void EntityInPve::SortOnItsOwn(bool on, int order) {
  if (!m_Canvas && !on) return;
  if (!m_Canvas) {
    m_Canvas = gameObject->GetOrAddComponent<Canvas>();
    FitCard();
  }
  m_Canvas->OverrideSorting = on;
  m_Canvas->SortingOrder = order;
}

void EntityInPve::SetSortingOrder(bool isSetSort) { SortOnItsOwn(isSetSort, kHeroSortingOrder); }

int EntityInPve::Shown(const Handle<Text>& text) { return text ? TryParse<int>(text->GetText()).value_or(0) : 0; }

void EntityInPve::UpdateAttack(int value) {
  const auto entity = Entity();
  const auto& text = entityInfoShow->attackText;
  if (!text ||
      (entity && (entity->GetEntityState() == EntityState::Die || entity->GetEntityState() == EntityState::Invalid))) {
    return;
  }
  text->SetText(std::to_string(std::abs(value)));
  PveClient::ResetAttributeTextColor(text, entity.Get(), value, AttributeDefine::Attack);
}

void EntityInPve::UpdateIntelligence(int value) {
  const auto entity = Entity();
  const auto& text = entityInfoShow->intelligenceText;
  if (!text ||
      (entity && (entity->GetEntityState() == EntityState::Die || entity->GetEntityState() == EntityState::Invalid))) {
    return;
  }
  text->SetText(std::to_string(std::abs(value)));
  PveClient::ResetAttributeTextColor(text, entity.Get(), value, AttributeDefine::Intelligence);
}

void EntityInPve::UpdateHp(int value) {
  const auto& text = entityInfoShow->hpText;
  if (!text || (!text->GetText().empty() && Shown(text) == value)) return;
  const auto entity = Entity();
  const int shown = m_CardDefine == CardDefine::Hero && entity ? entity->GetFinalAttribute(AttributeDefine::HP) : value;
  text->SetText(std::to_string(std::abs(shown)));
  PveClient::ResetAttributeTextColor(text, entity.Get(), shown, AttributeDefine::HP);
}

Handle<SceneObject> EntityInPve::EffectParent() const {
  return IsBossMonster() && m_Boss ? m_Boss : gameObject->Parent();
}

void EntityInPve::PlaceEffect(const Ref<EffSceneObject>& effect, const Handle<SceneObject>& parent) const {
  effect->Target->SetParent(parent ? parent : gameObject->Parent(), false);
  effect->Target->SetActive(true);
  effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  if (parent) {
    effect->Target->SetLocalPosition(Vector3(0));
  } else {
    effect->Target->SetPosition(gameObject->Position());
  }
}

void EntityInPve::UpdateRound() {
  const auto entity = Entity();
  if (!entity) return;
  if (entityInfoShow->attackRound) {
    const int rounds = EntityHelper::GetRoundDesc(*entity);
    entityInfoShow->attackRound->SetActive(rounds >= 0);
    if (entityInfoShow->attackRoundText) entityInfoShow->attackRoundText->SetText(std::to_string(rounds));
  }
  bool sawLink = false;
  UpdateBuffs(*entity, sawLink);
  if (!sawLink && !m_LifeLinkEffGameobject.empty()) {
    CleanAllLinkEffectGameObject();
    StopLifeLink();
  }
  HandleWarningUI(entity->serialId);
  if (m_CardDefine == CardDefine::Hero) SetSortingOrder(!m_LifeLinkEffGameobject.empty());
}

void EntityInPve::UpdateBuffs(EntityBase& entity, bool& sawLink) {
  std::set<int> present;
  for (const auto& buff : entity.GetBuffs()) {
    if (buff->tableId == kLifeLinkBuffId) {
      sawLink = true;
      UpdateLinks(entity);
      continue;
    }
    present.insert(buff->tableId);
    const auto entry = m_BuffGameObjects.find(buff->tableId);
    if (entry != m_BuffGameObjects.end() && entry->second) continue;
    m_BuffGameObjects[buff->tableId] = nullptr;
    const auto row = TableMgr::GetDataRow<DRBuff>(buff->tableId);
    if (!row || row->BuffEff.empty()) continue;
    const int id = buff->tableId;
    EffGameObjectHelper::Create(row->BuffEff,
                                {&m_WhileShown, [this, id](const Ref<EffSceneObject>& effect) {
                                   const auto slot = m_BuffGameObjects.find(id);
                                   if (slot == m_BuffGameObjects.end() || slot->second || !effect->Target) {
                                     return EffGameObjectHelper::Recycle(effect);
                                   }
                                   PlaceEffect(effect, EffectParent());
                                   slot->second = effect;
                                 }});
  }
  for (auto entry = m_BuffGameObjects.begin(); entry != m_BuffGameObjects.end();) {
    if (present.contains(entry->first)) {
      ++entry;
      continue;
    }
    if (entry->second) EffGameObjectHelper::Recycle(entry->second);
    entry = m_BuffGameObjects.erase(entry);
  }
}

void EntityInPve::UpdateLinks(EntityBase& entity) {
  const auto link = EntityHelper::GetEntityBuffByTableId<LifeLinkState>(entity, kLifeLinkBuffId);
  if (!link) return;
  if (!m_LifeLink.IsRunning()) m_LifeLink = StartRoutine(m_WhileShown, UpdateLifeLinkObjects());
  const auto row = TableMgr::GetDataRow<DRBuff>(kLifeLinkBuffId);
  std::set<int> linked;
  for (const int target : link->GetLinkedTargets()) {
    if (target == serialId) continue;
    linked.insert(target);
    if (m_LifeLinkEffGameobject.contains(target)) continue;
    m_LifeLinkEffGameobject[target] = nullptr;
    if (!row || row->BuffEff.empty()) continue;
    EffGameObjectHelper::Create(row->BuffEff,
                                {&m_WhileShown, [this, target](const Ref<EffSceneObject>& beam) {
                                   const auto slot = m_LifeLinkEffGameobject.find(target);
                                   if (slot == m_LifeLinkEffGameobject.end() || slot->second || !beam->Target) {
                                     return EffGameObjectHelper::Recycle(beam);
                                   }
                                   PlaceEffect(beam, EffectParent());
                                   slot->second = beam;
                                   if (m_Pve && target != m_Pve->GetHeroSerialId()) SetHeroEntityInPve();
                                 }});
  }
  for (auto entry = m_LifeLinkEffGameobject.begin(); entry != m_LifeLinkEffGameobject.end();) {
    if (linked.contains(entry->first)) {
      ++entry;
      continue;
    }
    if (entry->second) EffGameObjectHelper::Recycle(entry->second);
    entry = m_LifeLinkEffGameobject.erase(entry);
  }
}

// Each beam lies between its two cards in the board's plane, scaled to the distance.
Routine EntityInPve::UpdateLifeLinkObjects() {
  co_await NextFrame();
  for (;;) {
    for (const auto& [target, beam] : m_LifeLinkEffGameobject) {
      if (!beam || !beam->Target || !m_Board) continue;
      const auto card = m_Board->GetEntityInPve(target);
      if (!card || !card->gameObject) continue;
      const Vector3 from = gameObject->Position();
      const Vector3 way = card->gameObject->Position() - from;
      const float distance = glm::length(way);
      beam->Target->SetRotation(FromToRotation(kUp, Vector3(way.x, way.y, 0)));
      beam->Target->SetPosition(from + beam->Target->Rotation() * Vector3(0, distance * 0.5f, 0));
      beam->Target->SetLocalScale(Vector3(EffSceneObject::kCanvasScale, distance * EffSceneObject::kCanvasScale * 0.65f,
                                          EffSceneObject::kCanvasScale));
    }
    co_await NextFrame();
  }
}

void EntityInPve::StopLifeLink() { m_LifeLink.Stop(); }

void EntityInPve::CleanAllLinkEffectGameObject() {
  for (const auto& [target, beam] : std::exchange(m_LifeLinkEffGameobject, {})) {
    if (beam) EffGameObjectHelper::Recycle(beam);
  }
  if (m_CardDefine == CardDefine::Hero) SetSortingOrder(false);
}

void EntityInPve::CleanAllBuffGameObject() {
  for (const auto& [id, effect] : std::exchange(m_BuffGameObjects, {})) {
    if (effect) EffGameObjectHelper::Recycle(effect);
  }
}

void EntityInPve::CleanOtherEffectGameObject() {
  for (const auto& effect : std::exchange(m_OtherEffSceneObject, {})) EffGameObjectHelper::Recycle(effect);
}

void EntityInPve::HandleWarningUI(int entitySerialId) {
  if (!m_Pve || !m_Board || entitySerialId != m_Pve->GetHeroSerialId()) return;
  const auto hero = m_Pve->GetHero();
  if (!hero) return;
  const int most = hero->GetFinalAttribute(AttributeDefine::HPMax);
  const int hp = hero->GetFinalAttribute(AttributeDefine::HP);
  m_Board->OnDeathWarning(most > 0 && static_cast<float>(hp) / static_cast<float>(most) <= kWarningShare);
}

void EntityInPve::SetHeroEntityInPve() {
  if (!m_Board || !m_Pve) return;
  if (const auto hero = m_Board->GetEntityInPve(m_Pve->GetHeroSerialId())) hero->SetSortingOrder(true);
}

void EntityInPve::SetIsTarget(bool isTarget, int layer) {
  SortOnItsOwn(isTarget, isTarget ? layer : (m_Canvas ? m_Canvas->SortingOrder : 0));
  if (isTarget) SetAllEmeniesIsTarget();
}

void EntityInPve::SetAllEmeniesIsTarget() {
  const std::string_view clip = PveDefine::CardAnimationDic(m_CardDefine);
  if (!clip.empty() && entityInfoShow->animation) entityInfoShow->animation->Play(NameId(clip));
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
  if (m_GuideUIObj) EffGameObjectHelper::Recycle(std::exchange(m_GuideUIObj, nullptr));
}

void EntityInPveHelper::Create(const Callback& callback) {
  auto& pool = PvePoolManager::GetEntityInPvePool();
  if (const auto idle = pool.Spawn()) return callback(idle);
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
