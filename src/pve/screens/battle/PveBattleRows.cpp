// The rows of the board: a new room rebuilds it, every other row start scrolls it by one row at a time.
#include "base/Format.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRInstance.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "pve/core/entities/HeroEntity.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/PveBattleFormController.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kVisibleRowsAhead = 4;
constexpr int kHolders = 5;
constexpr int kTiles = 4;
constexpr float kScrollSeconds = 0.5f;

void Lift(const Handle<SceneObject>& object, float by) {
  Vector3 place = object->LocalPosition();
  place.y += by;
  object->SetLocalPosition(place);
}

}  // namespace

void PveBattleFormController::StartRow(const StartRowClientEventParam& param) {
  if (!HasRun()) return;
  const int instance = pveData().instanceZoneId;
  if (param.newRoom) {
    m_CurrentShowRow = pveData().currentRow;
    RemoveAllEntityInPve();
    if (m_Scrolling) --m_CurrentShowRow;
    Tweens::Complete(*m_BattleMove);
    m_BattleMove->SetLocalPosition(Vector3(0));
    for (size_t line = 0; line < defaultLinePoses.size(); ++line) {
      entityTranformList[line + 1].front()->Parent()->SetLocalPosition(defaultLinePoses[line]);
    }
    for (int passed = 1; passed < m_CurrentShowRow; ++passed) {
      Lift(m_BattleMove, -CellHeight);
      SortTransformRoot(passed);
    }
    if (const auto row = EntityHelper::GetEntityDefineTable<DRInstance>(instance)) {
      m_DarkRoomMask->SetActive(row->DarkRoomMask == 1);
    }
  }
  ScrollRow();
  m_RunButton->Object().SetActive(!m_Scrolling && pveData().CanMoveToNextRow());
  Ptr<const DRSlgprop> prop;
  if (EntityHelper::GetEntityAvatarOrSlgProp(instance, prop)) {
    m_TopLayerInfo->SetText(LocalizedString("PveDistance").GetString(pveData().currentRow));
  }
  if (const auto hero = pve->GetHero()) UpdateAncientCoins(hero->GetFinalAttribute(AttributeDefine::AncientCoins), 0);
  m_AdditiveDic = &pveData().AdditiveDic;
  InitPveBattleMap(instance);
}

void PveBattleFormController::ScrollRow() {
  if (m_Scrolling || !HasRun()) return;
  for (const auto& entity : pveData().entitiesInBattle) {
    const int row = entity->entityPosition.row;
    if (row < m_CurrentShowRow && row != 0) continue;
    if (row <= m_CurrentShowRow + kVisibleRowsAhead && !entitiesInPve.contains(entity->serialId)) {
      AddEntity(entity->serialId, -1, -1);
    }
  }
  if (m_CurrentShowRow >= pveData().currentRow) return;
  m_Scrolling = true;
  if (animator) animator->Play("PveBattle_Run");
  OnNextRow();
  for (const auto& [serialId, card] : entitiesInPve) {
    if (!card || !card->gameObject || card->gameObject->ActiveSelf()) continue;
    card->gameObject->SetActive(true);
    card->Rotate(card->row == m_CurrentShowRow + kVisibleRowsAhead);
  }
  const float target = m_BattleMove->LocalPosition().y - static_cast<float>(CellHeight);
  Tweens::LocalMoveY(m_BattleMove, target, kScrollSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this,
                   [this] {
                     SortTransformRoot(m_CurrentShowRow);
                     m_Scrolling = false;
                     ++m_CurrentShowRow;
                     if (HasRun()) m_RunButton->Object().SetActive(pveData().CanMoveToNextRow());
                     ScrollRow();
                   }})
      .In(WhileOpen());
}

void PveBattleFormController::SortTransformRoot(int lastRow) {
  const int holder = ((lastRow - 1) % kHolders + kHolders) % kHolders + 1;
  const auto root = entityTranformList[holder].front()->Parent();
  Lift(root, static_cast<float>(kHolders * CellHeight));
  for (const auto& slot : entityTranformList[holder]) {
    for (const auto& child : slot->Children()) {
      child->SetActive(false);
      Tweens::Complete(*child);
    }
  }
  if (m_BattleMove->LocalPosition().y > -static_cast<float>(m_MoveYThreshold)) return;
  Lift(m_BattleMove, static_cast<float>(m_MoveYPerTime));
  for (int line = 1; line <= kHolders; ++line)
    Lift(entityTranformList[line].front()->Parent(), -static_cast<float>(m_MoveYPerTime));
  for (const auto& tile : m_BgTransforms) Lift(tile, -static_cast<float>(m_MoveYPerTime));
  Lift(m_BgTransforms[m_MoveBgIndex], static_cast<float>(m_MoveYPerTime * kTiles));
  m_MoveBgIndex = (m_MoveBgIndex + 1) % kTiles;
}

void PveBattleFormController::OnNextRow() {
  for (const auto& [serialId, card] : entitiesInPve) {
    if (card) card->OnNextRow(m_CurrentShowRow);
  }
}

void PveBattleFormController::StartRound(const StartRoundClientEventParam&) {
  for (const auto& [serialId, card] : entitiesInPve) {
    if (card && card->gameObject && card->gameObject->ActiveInHierarchy()) card->UpdateRound();
  }
}

void PveBattleFormController::OnUpdateRound(int serialId) {
  const auto card = entitiesInPve.find(serialId);
  if (card != entitiesInPve.end() && card->second && card->second->gameObject &&
      card->second->gameObject->ActiveInHierarchy()) {
    card->second->UpdateRound();
  }
}

}  // namespace velmora
