// The cards of the board: each entity that comes into view gets a pooled card on its slot, and leaves in the style of
// its reason.
#include "pve/screens/battle/PveBattleBoard.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRPveskill.h"
#include "data/rows/DRTrait.h"
#include "dungeon/PveLog.h"
#include "dungeon/entities/Attendants.h"
#include "dungeon/entities/Monsters.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/assets/Sprite.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "pve/screens/battle/EntityFlyInPve.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/PveBattleCards.h"
#include "pve/screens/battle/PveBattleEffects.h"
#include "pve/screens/battle/PveBattleRows.h"
#include "pve/screens/battle/PveBattleTutorial.h"
#include "pve/screens/battle/PveDistributeItem.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PvePoolManager.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kSpreadForm = 4;
constexpr int kVisibleRowsAhead = PveBattleRows::kVisibleRowsAhead;
constexpr float kCardFadeDelay = 0.5f;
constexpr float kFlyToBagSeconds = 1;
// Distance units per second: an icon 30 units from the hero flies for 30 / 15 = 2 s.
constexpr float kFlightSpeed = 15;
constexpr float kFlightSpacing = 0.3f;

bool Flies(EntityType type) {
  return type != EntityType::Prop && type != EntityType::Scroll && type != EntityType::Missile;
}

// The effect that a card arrives with: a mirror's, or the spread of the skill that made it.
std::string ArrivalEffect(int skillTableId, int traitTableId) {
  // The trait is tried first. A trait with a different effect does not end the search, so the
  // skill can still supply one; only a skill of form kSpreadForm does, and otherwise the empty
  // string means no effect.
  if (traitTableId > 0) {
    const auto trait = TableMgr::GetDataRow<DRTrait>(traitTableId);
    if (trait && trait->TraitEff == "EFF_JingXiang") return trait->TraitEff;
  }
  if (skillTableId > 0) {
    const auto skill = TableMgr::GetDataRow<DRPveskill>(skillTableId);
    if (skill && skill->AttackFormType == kSpreadForm) return skill->AttackEff;
  }
  return "";
}

}  // namespace

PveBattleBoard::PveBattleBoard(Stage stage)
    : m_Stage(std::move(stage)), entityFlyInPvePool(&PvePoolManager::GetEntityFlyInPvePool()) {}

PveBattleBoard::~PveBattleBoard() = default;

// Stage holds a reference to the screen's run, which can change or empty between a load and its
// callback, so AddEntityInBattle asks again after AddEntity did.
bool PveBattleBoard::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

void PveBattleBoard::RemoveAllEntityInPve() {
  m_Stage.cards.RemoveAll([this](const Ref<EntityInPve>& card) { UnSpawnEnityInPve(card); });
}

void PveBattleBoard::OnClose() {
  RemoveAllEntityInPve();
  for (const auto& flight : std::exchange(m_TweenList, {})) flight.sequence.Kill();
  m_BossEntityInPve = nullptr;
}

void PveBattleBoard::StartRound() {
  for (const auto& [serialId, card] : m_Stage.cards.All()) {
    // Inactive cards and null entries, which stand for cards still loading, are passed over.
    if (card && card->gameObject && card->gameObject->ActiveInHierarchy()) card->UpdateRound();
  }
}

void PveBattleBoard::OnUpdateRound(int serialId) {
  const auto card = m_Stage.cards.All().find(serialId);
  if (card != m_Stage.cards.All().end() && card->second && card->second->gameObject &&
      card->second->gameObject->ActiveInHierarchy()) {
    card->second->UpdateRound();
  }
}

// Runs in three steps: reserve the serial id, get a pooled card, then load its icon. The last two
// end in callbacks, so the entity may be removed meanwhile; the reservation number travels with
// them and AddEntityInBattle checks it before the card is used.
void PveBattleBoard::AddEntity(int entitySerialId, int skillTableId, int traitTableId) {
  if (!HasRun() || m_Stage.cards.Has(entitySerialId)) return;
  const int reservation = m_Stage.cards.Reserve(entitySerialId);
  const auto entity = m_Stage.run->pveData->GetEntity(entitySerialId);
  if (!entity) return;
  // A mirror of the hero wears the hero's picture while the run has a hero; other entities use
  // their own table id.
  const int pictureOf =
      entity.As<HeroMirrorAttendant>() && m_Stage.run->GetHero() ? m_Stage.run->GetHero()->tableId : entity->tableId;
  const std::string iconPath = EntityClientHelper::GetEntityIconPath(pictureOf);
  const std::string effectName = ArrivalEffect(skillTableId, traitTableId);
  EntityInPveHelper::Create({&m_Stage.whileOpen, [=, this](const Ref<EntityInPve>& card) {
                               const auto shown = [=, this](const Ref<Sprite>& icon) {
                                 AddEntityInBattle(entity, card, icon, effectName, reservation);
                               };
                               // An entity with no picture path still gets its card, with a null
                               // icon and no load.
                               if (iconPath.empty()) return shown(nullptr);
                               GameCore::Resource().Load<Sprite>(iconPath, {&m_Stage.whileOpen, shown});
                             }});
}

void PveBattleBoard::AddEntityInBattle(const Ref<EntityBase>& entity, const Ref<EntityInPve>& card,
                                       const Ref<Sprite>& icon, const std::string& effectName, int reservation) {
  // A card for a reservation that was cancelled or made again is not wanted any more.
  if (!HasRun() || !m_Stage.cards.Claim(entity->serialId, reservation)) return m_Stage.cards.Unspawn(card);
  card->Init(*this, *entity, icon);
  const int row = entity->entityPosition.row;
  // A scroll lets one more row count as visible. With the current row at 3 and no scroll, rows
  // below 3 + kVisibleRowsAhead are shown; a card further off is placed but kept inactive.
  const bool visible = row < m_Stage.rows.CurrentShowRow() + kVisibleRowsAhead + (m_Stage.rows.IsScrolling() ? 1 : 0);
  card->gameObject->SetActive(visible);
  if (visible) {
    if (entity.As<SummonedMonster>()) m_Stage.effects.PlaySummonedEffectClient(*entity, *card);
    if (card->NeedRotate()) {
      card->ShowImidiately();
      card->Rotate(false);
    } else {
      Tweens::Kill(*card->gameObject);
      card->FadeIn().SetDelay(kCardFadeDelay);
    }
  }
  card->gameObject->SetName(Format("{0}_{1}", entity->serialId, entity->tableId));
  m_Stage.cards.Place(entity->serialId, card);
  AttachEntityCardToPosition(entity->entityPosition, card->gameObject);
  // Cards that turn are left out, since EntityInPveMotion::Rotate reports them through appeared
  // or, for a boss, bossRevealed.
  if (!card->NeedRotate()) AppearBubbleDriving(*card);
  if (!effectName.empty()) PlaceCardEffect(card, effectName);
  m_Stage.wireTaps(*card);
  card->UpdateRound();
}

void PveBattleBoard::PlaceCardEffect(const Ref<EntityInPve>& card, const std::string& effectName) {
  EffGameObjectHelper::Create(effectName, {&m_Stage.whileOpen, [card](const Ref<EffSceneObject>& effect) {
                                             if (!effect->Target || !card->gameObject) return;
                                             const bool boss = card->GetCardDefine() == CardDefine::Boss;
                                             const auto anchor = boss ? card->GetBossTran() : card->gameObject;
                                             // A boss carries the effect under its own anchor. For
                                             // other cards it goes under the slot, beside the
                                             // card, so it does not turn or scale with the card;
                                             // its position is then copied from the anchor.
                                             effect->Target->SetParent(boss ? anchor : card->gameObject->Parent(),
                                                                       false);
                                             effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                                             effect->Target->SetPosition(anchor->Position());
                                             effect->Target->SetActive(true);
                                             card->AddOhterEffectGameObject(effect);
                                           }});
}

std::optional<std::pair<int, int>> PveBattleBoard::SlotOf(const EntityPosition& position, bool& outOfRange) const {
  outOfRange = false;
  int line = 0;
  if (position.row != 0) {
    const int q = (position.row - 1) % 5;
    // In C++ the remainder keeps the sign of the dividend, so row -1 gives -2 % 5 = -2 and has no
    // slot.
    if (q <= -2) return std::nullopt;
    line = q + 1;
  }
  if (line < 0 || line >= static_cast<int>(m_Stage.rows.Slots().size()) || position.column < 0 ||
      position.column >= static_cast<int>(m_Stage.rows.Slots()[line].size())) {
    outOfRange = true;
    return std::nullopt;
  }
  return std::pair{line, position.column};
}

Handle<SceneObject> PveBattleBoard::GetEntityTransformRoot(const OptionalPosition& position) const {
  if (!position) return nullptr;
  bool outOfRange = false;
  const auto slot = SlotOf(*position, outOfRange);
  if (outOfRange) Log::Error("位置数据错误");
  return slot ? m_Stage.rows.Slots()[slot->first][slot->second] : nullptr;
}

// Puts a child on its slot. An empty position, or one without a slot, falls back to
// distributeRoot, while an out-of-range one is logged and the child stays where it was.
void PveBattleBoard::AttachEntityCardToPosition(const OptionalPosition& position, const Handle<SceneObject>& child) {
  if (!child) return;
  Handle<SceneObject> parent = m_Stage.distributeRoot;
  if (position) {
    bool outOfRange = false;
    const auto slot = SlotOf(*position, outOfRange);
    if (outOfRange) return Log::Error("位置数据错误");
    if (slot) parent = m_Stage.rows.Slots()[slot->first][slot->second];
  }
  child->SetParent(parent, false);
  // Pooled objects can keep the transform of their last use, so offset, turn and scale are all
  // reset; Quaternion(1, 0, 0, 0) is the identity with w first.
  child->SetLocalPosition(Vector3(0));
  child->SetLocalRotation(Quaternion(1, 0, 0, 0));
  child->SetLocalScale(1);
  child->SetLayer(parent->Layer());
}

void PveBattleBoard::AttachEntityCardToDistributePosition(const Handle<SceneObject>& child) {
  if (!child) return;
  // The true flag keeps the child at its world position while the parent changes, so a move to the
  // hero starts from the slot.
  child->SetParent(m_Stage.distributeRoot, true);
  child->SetLocalScale(1);
  child->SetAsFirstSibling();
}

Ptr<EntityInPve> PveBattleBoard::GetEntityInPve(int serialId) const { return m_Stage.cards.Find(serialId); }

void PveBattleBoard::RemoveEntity(const RemoveEntityClientEventParam& param) {
  if (!HasRun()) return;
  // Refreshed before the card is looked up, because a removal can open the way to the next row
  // even when no card is on the board for it.
  m_Stage.runButton->Object().SetActive(!m_Stage.rows.IsScrolling() && m_Stage.run->pveData->CanMoveToNextRow());
  const int serialId = param.needRemoveEntitySerialId;
  const auto entry = m_Stage.cards.All().find(serialId);
  if (entry == m_Stage.cards.All().end()) return;
  const Ref<EntityInPve> card = entry->second;
  // Only these four reasons take a card away; for other reasons the card or its reservation stays.
  const bool leaves =
      param.removeEntityType == RemoveEntityType::ItemAddToBag || param.removeEntityType == RemoveEntityType::Talk ||
      param.removeEntityType == RemoveEntityType::Skill || param.removeEntityType == RemoveEntityType::Move;
  if (!card) {
    // Still loading: it will not be wanted when it comes.
    if (leaves) m_Stage.cards.Cancel(serialId);
    return;
  }
  m_Stage.tutorial.OnCardLeaving(card->tableId);
  switch (param.removeEntityType) {
    case RemoveEntityType::ItemAddToBag: return RemoveEntityDueToFlyToBag(card);
    case RemoveEntityType::Talk: return RemoveEntityDueToTalk(card);
    case RemoveEntityType::Skill: return RemoveEntityDueToSkill(card);
    case RemoveEntityType::Move: return RemoveEntityDueToMove(card);
    default: return;
  }
}

void PveBattleBoard::RemoveEntityDueToFlyToBag(const Ref<EntityInPve>& card) {
  // The board lets go of the card before the animation, so its serial id no longer finds a card on
  // its way out; the callbacks hold a Ref until DelayRemoveEntity has faded and unspawned it.
  m_Stage.cards.Forget(card);
  AttachEntityCardToDistributePosition(card->gameObject);
  Tweens::Move(card->gameObject, m_Stage.hero->Position(), kFlyToBagSeconds)
      .OnComplete({this, [this, card] { DelayRemoveEntity(card); }})
      .In(m_Stage.whileOpen);
}

void PveBattleBoard::RemoveEntityDueToTalk(const Ref<EntityInPve>& card) {
  m_Stage.cards.Forget(card);
  DisAppearBubbleDriving(*card);
  DelayRemoveEntity(card);
}

void PveBattleBoard::RemoveEntityDueToSkill(const Ref<EntityInPve>& card) {
  m_Stage.cards.Forget(card);
  // Unspawning waits for the tween's end, since a card back in the pool could be taken for another
  // entity in mid-fade.
  const auto die = [this, card] {
    card->Dead().OnComplete({this, [this, card] { UnSpawnEnityInPve(card); }}).In(m_Stage.whileOpen);
  };
  // The first voyage's deaths play no scene.
  if (m_Stage.tutorial.OnKilledBySkill(card->tableId)) return die();
  if (BubbleDrivingHelper::IsHaveDrivingEntity(*m_Stage.run, card->tableId, ConditionState::Disappear)) {
    const auto param = GetDrivingParam(*card, ConditionState::Disappear);
    if (EntityHelper::GetMonsterType(card->tableId) == MonsterType::Boss) {
      // A boss's death is handed to the scene as its action and does not start here. Other
      // entities begin to die at once, and the scene is triggered alongside.
      param->action = Action(this, die);
    } else {
      die();
    }
    return BubbleDrivingHelper::TriggerDrivingEntity(param);
  }
  die();
}

void PveBattleBoard::RemoveEntityDueToMove(const Ref<EntityInPve>& card) {
  m_Stage.cards.Forget(card);
  DisAppearBubbleDriving(*card);
  // Nothing fades here: the card goes straight to the pool.
  UnSpawnEnityInPve(card);
}

void PveBattleBoard::DelayRemoveEntity(const Ref<EntityInPve>& card) {
  card->FadeOut().OnComplete({this, [this, card] { UnSpawnEnityInPve(card); }}).In(m_Stage.whileOpen);
}

void PveBattleBoard::UnSpawnEnityInPve(const Ref<EntityInPve>& card) {
  // The pool may hand this card to another entity, so the boss handle must not go on pointing at
  // it.
  if (m_BossEntityInPve.Get() == card.Get()) m_BossEntityInPve = nullptr;
  m_Stage.cards.Unspawn(card);
}

std::shared_ptr<DrivingParam> PveBattleBoard::GetDrivingParam(EntityInPve& card, ConditionState state) {
  auto param = std::make_shared<DrivingParam>();
  param->pve = m_Stage.run;
  param->entityTableId = card.tableId;
  param->conditionState = state;
  if (const auto icon = card.GetIcon()) param->obj = &icon->Object();
  param->card = card.gameObject;
  param->heroObj = m_Stage.hero;
  param->bubbleTip = &m_Stage.bubble;
  return param;
}

void PveBattleBoard::AppearBubbleDriving(EntityInPve& card) {
  const auto param = GetDrivingParam(card, ConditionState::Appear);
  // While the hero's debut is showing, the bubble is queued and not triggered.
  if (m_Stage.heroDebut->ActiveSelf()) return BubbleDrivingHelper::AddWaitDriving(param);
  BubbleDrivingHelper::TriggerDrivingEntity(param);
}

void PveBattleBoard::DisAppearBubbleDriving(EntityInPve& card) {
  BubbleDrivingHelper::TriggerDrivingEntity(GetDrivingParam(card, ConditionState::Disappear));
}

void PveBattleBoard::OnBossRevealed(EntityInPve& card) {
  m_BossEntityInPve = &card;
  m_Stage.tutorial.OnBossRevealed();
}

void PveBattleBoard::OnTurnBackRevealed() { m_Stage.tutorial.GuideHandle(); }

bool PveBattleBoard::IsOpenWarningUI() const { return m_Stage.deathWarning->ActiveSelf(); }

void PveBattleBoard::OnDeathWarning(bool isWarning) {
  m_Stage.deathWarning->SetActive(isWarning);
  m_Stage.tutorial.OnDeathWarning(isWarning);
}

void PveBattleBoard::ShowBossBubble() {
  if (m_BossEntityInPve) AppearBubbleDriving(*m_BossEntityInPve);
}

void PveBattleBoard::ChangeIcon(const ChangeIconClientEventParam& param) {
  const std::string path = param.iconPathType == IconPathType::PveMonster ? AssetUtility::GetPveMonsterCard(param.icon)
                           : param.iconPathType == IconPathType::PveNpc   ? AssetUtility::GetPveNpcCard(param.icon)
                                                                          : std::string();
  // Other path types leave the path empty and the icon unchanged.
  if (path.empty()) return;
  const int serialId = param.serialId;
  GameCore::Resource().Load<Sprite>(path, {&m_Stage.whileOpen, [this, serialId](const Ref<Sprite>& picture) {
                                             // The card is looked up by serial id after the load,
                                             // because it may have left the board meanwhile.
                                             if (const auto card = GetEntityInPve(serialId)) card->SetIcon(picture);
                                           }});
}

// A hand-out: props are shown on their panel, other bag items fly from the giver to the hero as small icons.
void PveBattleBoard::DistributeItem(const DistributeItemClientEventParam& param) {
  m_Stage.handOut.SetDistributeItemInfo(param.itemInfos);
  // The prefab goes in first, so loaded[0] is the icon's template and the pictures start at index
  // 1. Items that do not fly are left out, so a picture's index is not the item's; the table id
  // travels with it as user data.
  std::vector<LoadAssetsInputInfo> inputs{{EntityClientHelper::GetEntityFlyPrefabPath(), AssetType::Of<Prefab>()}};
  for (const auto& item : param.itemInfos) {
    if (!Flies(EntityHelper::GetEntityType(item.itemTableId))) continue;
    inputs.emplace_back(EntityClientHelper::GetEntityIconPath(item.itemTableId), AssetType::Of<Sprite>(),
                        UserData(item.itemTableId));
  }
  if (inputs.size() == 1) return;
  const auto from = param.entityPosition;
  const auto type = param.distributeItemType;
  const size_t itemCount = param.itemInfos.size();
  GameCore::Resource().LoadAssets(
      inputs, {&m_Stage.whileOpen, [=, this](const std::vector<LoadAssetsOutputInfo>& loaded) {
                 const auto view = loaded.front().asset.As<Prefab>();
                 if (!view) return;
                 const bool collecting = m_Stage.tutorial.CollectsLoot();
                 std::vector<Flight> fresh;
                 // While the tutorial collects loot, flights gather in m_TweenList across
                 // hand-outs; otherwise they live in a list local to this callback.
                 std::vector<Flight>& flights = collecting ? m_TweenList : fresh;
                 for (size_t index = 1; index < loaded.size(); ++index) {
                   const int tableId = loaded[index].userData.Get<int>();
                   const auto icon = entityFlyInPvePool->SpawnOr(
                       [&] { return MakeRef<EntityFlyInPve>(view->Instantiate(m_Stage.distributeRoot)); });
                   icon->TableId = tableId;
                   m_Stage.tutorial.OnHandedOut(tableId);
                   icon->Target->SetActive(false);
                   icon->SetIcon(Utility::ToSprite(loaded[index].asset));
                   // The first call puts the icon on the giver's slot with a clean transform, the
                   // second moves it to the shared holder; the distance below is measured from
                   // there.
                   AttachEntityCardToPosition(from, icon->Target);
                   AttachEntityCardToDistributePosition(icon->Target);
                   if (type != DistributeItemType::ItemAddToBag) {
                     // It would never fly, so it goes back at once.
                     entityFlyInPvePool->Unspawn(icon);
                     continue;
                   }
                   const Vector3 hero = m_Stage.hero->Position();
                   const float seconds = glm::length(hero - icon->Target->Position()) / kFlightSpeed;
                   const Sequence flight = Tweens::Sequence(*icon->Target);
                   // Held until StartFlights knows that there are enough flights and sets the
                   // delay.
                   flight.Pause();
                   flight.Append(icon->FadeIn());
                   flight.Append(Tweens::Move(icon->Target, hero, seconds));
                   flight.Append(icon->FadeOut());
                   flight.AppendCallback({this, [this, icon] {
                                            m_Stage.tutorial.OnLootArrived(icon->TableId);
                                            entityFlyInPvePool->Unspawn(icon);
                                          }});
                   flights.push_back({flight, icon});
                 }
                 StartFlights(flights, itemCount);
               }});
}

// Only when every item has its flight; each starts 0.3 s after the one before, and none runs twice. Icons that will
// not fly go back to the pool, or they would pile up over a long dungeon.
void PveBattleBoard::StartFlights(std::vector<Flight>& flights, size_t itemCount) {
  // The size takes in earlier flights too when the list is m_TweenList. Marking a cancelled flight
  // as started keeps a later hand-out from playing it or returning its icon to the pool a second
  // time.
  if (flights.size() < itemCount) {
    for (auto& flight : flights) {
      if (flight.started) continue;
      flight.sequence.Kill();
      entityFlyInPvePool->Unspawn(flight.icon);
      flight.started = true;
    }
    return;
  }
  for (size_t index = 0; index < flights.size(); ++index) {
    // The delay follows the index: flights 0, 1 and 2 start after 0, 0.3 and 0.6 s. Flights
    // already started are skipped but keep their index, so a third flight added later still waits
    // 0.6 s.
    if (std::exchange(flights[index].started, true)) continue;
    flights[index].sequence.SetDelay(static_cast<float>(index) * kFlightSpacing).Play();
  }
}

}  // namespace velmora
