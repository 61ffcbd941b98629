// The cards of the board: each entity that comes into view gets a pooled card on its slot, and leaves in the style of
// its reason.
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
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "pve/core/PveLog.h"
#include "pve/core/entities/Attendants.h"
#include "pve/core/entities/Monsters.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kSpreadForm = 4;
constexpr int kVisibleRowsAhead = PveBattleRows::kVisibleRowsAhead;
constexpr float kCardFadeDelay = 0.5f;
constexpr float kFlyToBagSeconds = 1;

// The effect that a card arrives with: a mirror's, or the spread of the skill that made it.
std::string ArrivalEffect(int skillTableId, int traitTableId) {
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

void PveBattleFormController::AddEntity(int entitySerialId, int skillTableId, int traitTableId) {
  if (!HasRun() || m_Cards.Has(entitySerialId)) return;
  const int reservation = m_Cards.Reserve(entitySerialId);
  const auto entity = pveData().GetEntity(entitySerialId);
  if (!entity) return;
  const int pictureOf = entity.As<HeroMirrorAttendant>() && pve->GetHero() ? pve->GetHero()->tableId : entity->tableId;
  const std::string iconPath = EntityClientHelper::GetEntityIconPath(pictureOf);
  const std::string effectName = ArrivalEffect(skillTableId, traitTableId);
  EntityInPveHelper::Create({&WhileOpen(), [=, this](const Ref<EntityInPve>& card) {
                               const auto shown = [=, this](const Ref<Sprite>& icon) {
                                 AddEntityInBattle(entity, card, icon, effectName, reservation);
                               };
                               if (iconPath.empty()) return shown(nullptr);
                               GameCore::Resource().Load<Sprite>(iconPath, {&WhileOpen(), shown});
                             }});
}

void PveBattleFormController::AddEntityInBattle(const Ref<EntityBase>& entity, const Ref<EntityInPve>& card,
                                                const Ref<Sprite>& icon, const std::string& effectName,
                                                int reservation) {
  // A card for a reservation that was cancelled or made again is not wanted any more.
  if (!HasRun() || !m_Cards.Claim(entity->serialId, reservation)) return m_Cards.Unspawn(card);
  card->Init(*this, *entity, icon);
  const int row = entity->entityPosition.row;
  const bool visible = row < m_Rows->CurrentShowRow() + kVisibleRowsAhead + (m_Rows->IsScrolling() ? 1 : 0);
  card->gameObject->SetActive(visible);
  if (visible) {
    if (entity.As<SummonedMonster>()) m_Effects->PlaySummonedEffectClient(*entity, *card);
    if (card->NeedRotate()) {
      card->ShowImidiately();
      card->Rotate(false);
    } else {
      Tweens::Kill(*card->gameObject);
      card->FadeIn().SetDelay(kCardFadeDelay);
    }
  }
  card->gameObject->SetName(Format("{0}_{1}", entity->serialId, entity->tableId));
  m_Cards.Place(entity->serialId, card);
  AttachEntityCardToPosition(entity->entityPosition, card->gameObject);
  if (!card->NeedRotate()) AppearBubbleDriving(*card);
  if (!effectName.empty()) PlaceCardEffect(card, effectName);
  AddEntityEvent(*card);
  card->UpdateRound();
}

void PveBattleFormController::PlaceCardEffect(const Ref<EntityInPve>& card, const std::string& effectName) {
  EffGameObjectHelper::Create(effectName, {&WhileOpen(), [card](const Ref<EffSceneObject>& effect) {
                                             if (!effect->Target || !card->gameObject) return;
                                             const bool boss = card->GetCardDefine() == CardDefine::Boss;
                                             const auto anchor = boss ? card->GetBossTran() : card->gameObject;
                                             effect->Target->SetParent(boss ? anchor : card->gameObject->Parent(),
                                                                       false);
                                             effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                                             effect->Target->SetPosition(anchor->Position());
                                             effect->Target->SetActive(true);
                                             card->AddOhterEffectGameObject(effect);
                                           }});
}

std::optional<std::pair<int, int>> PveBattleFormController::SlotOf(const EntityPosition& position,
                                                                   bool& outOfRange) const {
  outOfRange = false;
  int line = 0;
  if (position.row != 0) {
    const int q = (position.row - 1) % 5;
    if (q <= -2) return std::nullopt;
    line = q + 1;
  }
  if (line < 0 || line >= static_cast<int>(m_Rows->Slots().size()) || position.column < 0 ||
      position.column >= static_cast<int>(m_Rows->Slots()[line].size())) {
    outOfRange = true;
    return std::nullopt;
  }
  return std::pair{line, position.column};
}

Handle<SceneObject> PveBattleFormController::GetEntityTransformRoot(const OptionalPosition& position) const {
  if (!position) return nullptr;
  bool outOfRange = false;
  const auto slot = SlotOf(*position, outOfRange);
  if (outOfRange) Log::Error("位置数据错误");
  return slot ? m_Rows->Slots()[slot->first][slot->second] : nullptr;
}

void PveBattleFormController::AttachEntityCardToPosition(const OptionalPosition& position,
                                                         const Handle<SceneObject>& child) {
  if (!child) return;
  Handle<SceneObject> parent = m_DistributeRoot;
  if (position) {
    bool outOfRange = false;
    const auto slot = SlotOf(*position, outOfRange);
    if (outOfRange) return Log::Error("位置数据错误");
    if (slot) parent = m_Rows->Slots()[slot->first][slot->second];
  }
  child->SetParent(parent, false);
  child->SetLocalPosition(Vector3(0));
  child->SetLocalRotation(Quaternion(1, 0, 0, 0));
  child->SetLocalScale(1);
  child->SetLayer(parent->Layer());
}

void PveBattleFormController::AttachEntityCardToDistributePosition(const Handle<SceneObject>& child) {
  if (!child) return;
  child->SetParent(m_DistributeRoot, true);
  child->SetLocalScale(1);
  child->SetAsFirstSibling();
}

Ptr<EntityInPve> PveBattleFormController::GetEntityInPve(int serialId) const { return m_Cards.Find(serialId); }

void PveBattleFormController::RemoveEntity(const RemoveEntityClientEventParam& param) {
  if (!HasRun()) return;
  m_RunButton->Object().SetActive(!m_Rows->IsScrolling() && pveData().CanMoveToNextRow());
  const int serialId = param.needRemoveEntitySerialId;
  const auto entry = m_Cards.All().find(serialId);
  if (entry == m_Cards.All().end()) return;
  const Ref<EntityInPve> card = entry->second;
  const bool leaves =
      param.removeEntityType == RemoveEntityType::ItemAddToBag || param.removeEntityType == RemoveEntityType::Talk ||
      param.removeEntityType == RemoveEntityType::Skill || param.removeEntityType == RemoveEntityType::Move;
  if (!card) {
    // Still loading: it will not be wanted when it comes.
    if (leaves) m_Cards.Cancel(serialId);
    return;
  }
  m_Tutorial->OnCardLeaving(card->tableId);
  switch (param.removeEntityType) {
    case RemoveEntityType::ItemAddToBag: return RemoveEntityDueToFlyToBag(card);
    case RemoveEntityType::Talk: return RemoveEntityDueToTalk(card);
    case RemoveEntityType::Skill: return RemoveEntityDueToSkill(card);
    case RemoveEntityType::Move: return RemoveEntityDueToMove(card);
    default: return;
  }
}

void PveBattleFormController::Forget(const Ref<EntityInPve>& card) { m_Cards.Forget(card); }

void PveBattleFormController::RemoveEntityDueToFlyToBag(const Ref<EntityInPve>& card) {
  Forget(card);
  AttachEntityCardToDistributePosition(card->gameObject);
  Tweens::Move(card->gameObject, m_Hero->Position(), kFlyToBagSeconds)
      .OnComplete({this, [this, card] { DelayRemoveEntity(card); }})
      .In(WhileOpen());
}

void PveBattleFormController::RemoveEntityDueToTalk(const Ref<EntityInPve>& card) {
  Forget(card);
  DisAppearBubbleDriving(*card);
  DelayRemoveEntity(card);
}

void PveBattleFormController::RemoveEntityDueToSkill(const Ref<EntityInPve>& card) {
  Forget(card);
  const auto die = [this, card] {
    card->Dead().OnComplete({this, [this, card] { UnSpawnEnityInPve(card); }}).In(WhileOpen());
  };
  // The first voyage's deaths play no scene.
  if (m_Tutorial->OnKilledBySkill(card->tableId)) return die();
  if (BubbleDrivingHelper::IsHaveDrivingEntity(*pve, card->tableId, ConditionState::Disappear)) {
    const auto param = GetDrivingParam(*card, ConditionState::Disappear);
    if (EntityHelper::GetMonsterType(card->tableId) == MonsterType::Boss) {
      param->action = Action(this, die);
    } else {
      die();
    }
    return BubbleDrivingHelper::TriggerDrivingEntity(param);
  }
  die();
}

void PveBattleFormController::RemoveEntityDueToMove(const Ref<EntityInPve>& card) {
  Forget(card);
  DisAppearBubbleDriving(*card);
  UnSpawnEnityInPve(card);
}

void PveBattleFormController::DelayRemoveEntity(const Ref<EntityInPve>& card) {
  card->FadeOut().OnComplete({this, [this, card] { UnSpawnEnityInPve(card); }}).In(WhileOpen());
}

void PveBattleFormController::UnSpawnEnityInPve(const Ref<EntityInPve>& card) {
  if (m_BossEntityInPve.Get() == card.Get()) m_BossEntityInPve = nullptr;
  m_Cards.Unspawn(card);
}

std::shared_ptr<DrivingParam> PveBattleFormController::GetDrivingParam(EntityInPve& card, ConditionState state) {
  auto param = std::make_shared<DrivingParam>();
  param->pve = pve;
  param->entityTableId = card.tableId;
  param->conditionState = state;
  if (const auto icon = card.GetIcon()) param->obj = &icon->Object();
  param->card = card.gameObject;
  param->heroObj = m_Hero;
  param->bubbleTip = m_CBubbleTips.get();
  return param;
}

bool PveBattleFormController::IsHeroDebutActSelf() const { return m_PveBattleHeroDebut->ActiveSelf(); }

void PveBattleFormController::AppearBubbleDriving(EntityInPve& card) {
  const auto param = GetDrivingParam(card, ConditionState::Appear);
  if (IsHeroDebutActSelf()) return BubbleDrivingHelper::AddWaitDriving(param);
  BubbleDrivingHelper::TriggerDrivingEntity(param);
}

void PveBattleFormController::DisAppearBubbleDriving(EntityInPve& card) {
  BubbleDrivingHelper::TriggerDrivingEntity(GetDrivingParam(card, ConditionState::Disappear));
}

void PveBattleFormController::ShowBossBubble() {
  if (m_BossEntityInPve) AppearBubbleDriving(*m_BossEntityInPve);
}

void PveBattleFormController::ChangeIcon(const ChangeIconClientEventParam& param) {
  const std::string path = param.iconPathType == IconPathType::PveMonster ? AssetUtility::GetPveMonsterCard(param.icon)
                           : param.iconPathType == IconPathType::PveNpc   ? AssetUtility::GetPveNpcCard(param.icon)
                                                                          : std::string();
  if (path.empty()) return;
  const int serialId = param.serialId;
  GameCore::Resource().Load<Sprite>(path, {&WhileOpen(), [this, serialId](const Ref<Sprite>& picture) {
                                             if (const auto card = GetEntityInPve(serialId)) card->SetIcon(picture);
                                           }});
}

}  // namespace velmora
