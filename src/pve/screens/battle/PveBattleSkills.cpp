// The hero's scroll strip and the choice of a skill's target.
#include "core/widgets/CommonButton.h"
#include "data/rows/DRPveskill.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/PveSkillCardPanel.h"
#include "ui/UIComponent.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kAllEnemies = 9;

}  // namespace

void PveBattleFormController::UpdateSkillPanel(int tableId, bool add, const OptionalPosition& position) {
  if (!HasRun()) return;
  const auto hero = pve->GetHero();
  if (!hero) return;
  std::optional<Vector3> from;
  if (const auto slot = GetEntityTransformRoot(position)) {
    from = slot->Position();
  } else if (const auto camera = HotfixMain::UI().uiCamera()) {
    const float depth = camera->WorldToScreenPoint(m_Hero->Position()).z;
    from = camera->ScreenToWorldPoint(
        Vector3(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2, depth));
  }
  m_PveSkillCardPanel->UpdateInfos(*hero, tableId, add, from);
}

bool PveBattleFormController::IsTargetSelecting() const { return m_TargetSelect->ActiveSelf(); }

void PveBattleFormController::UseSkill(const UseSkillClientEvent& event) {
  if (!m_Tutorial->TakesTaps()) return;
  SkillTargetSelect(event.skillTableId, event.targets);
}

void PveBattleFormController::SkillTargetSelect(int skillTableId, const std::vector<int>& targets) {
  if (!HasRun()) return;
  pveData().waitForPlayer = true;
  m_TargetSelect->SetActive(true);
  const auto canvas = m_TargetSelect->GetComponentInParent<Canvas>();
  const int order = canvas ? canvas->EffectiveSortingOrder() : Depth();
  if (const auto box = m_TargetSelectInfoRoot->GetOrAddComponent<Canvas>()) {
    box->OverrideSorting = true;
    box->SortingOrder = order + 2;
  }
  for (const auto& button : {m_InteractiveBtn, m_TargetSelectMask, m_AllTargetSelectMask}) button->OnClick.Clear();
  const auto skill = TableMgr::GetDataRow<DRPveskill>(skillTableId);
  const bool allEnemies = skill && skill->TargetType == kAllEnemies;
  m_AllTargetSelectMask->Object().SetActive(allEnemies);
  m_TargetSelectMask->Object().SetActive(!allEnemies);
  m_InteractiveBtn->Object().SetActive(allEnemies);
  const auto hero = pve->GetHero();
  if (allEnemies) {
    m_AllTargetSelectMask->OnClick.Set(this, [this] { CloseTargetSelect(true); });
    m_InteractiveBtn->OnClick.Set(this, [this] {
      pve->SendUseSkillEventToPve(true, -1);
      CloseTargetSelect(false);
    });
    for (const auto& [serialId, card] : m_Cards.All()) {
      const auto entity = pve->GetEntity(serialId);
      if (card && entity && hero && EntityHelper::IsEnemy(*entity, *hero) && entity->InBattle()) {
        card->SetAllEmeniesIsTarget();
      }
    }
  } else {
    m_TargetSelectMask->OnClick.Set(this, [this] { CloseTargetSelect(true); });
    if (!targets.empty()) {
      for (const auto& [serialId, card] : m_Cards.All()) {
        if (!card) continue;
        const bool target = std::ranges::find(targets, serialId) != targets.end();
        card->SetIsTarget(target, order + 1);
      }
    }
  }
  m_TSSkillDesc->SetText(hero ? EntityHelper::GetSkillDesc(*hero, skillTableId) : "");
  m_TSSkillInfo->SetText(EntityHelper::GetSkillName(skillTableId));
}

void PveBattleFormController::CloseTargetSelect(bool sendEvent) {
  m_TargetSelect->SetActive(false);
  if (!HasRun()) return;
  if (sendEvent) pve->SendUseSkillEventToPve(false, -1);
  for (const auto& [serialId, card] : m_Cards.All()) {
    if (card) card->SetIsTarget(false, -1);
  }
  if (const auto hero = pve->GetHero()) m_PveSkillCardPanel->SetSelected(*hero, -1, false);
}

}  // namespace velmora
