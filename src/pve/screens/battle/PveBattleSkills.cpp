// The hero's scroll strip and the choice of a skill's target.
#include "pve/screens/battle/PveBattleSkills.h"

#include "core/widgets/CommonButton.h"
#include "data/rows/DRPveskill.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/PveBattleTutorial.h"
#include "pve/screens/battle/PveSkillCardPanel.h"
#include "ui/UIComponent.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

using namespace pve;

// Runs the choice of a skill's target on an overlay whose active state is itself the record that a
// choice is open. SkillTargetSelect sets it up either for all enemies, with a confirm button, or
// for a single card, whose tap PveBattleTaps sends to the run. CloseTargetSelect then hides it,
// clears the cards' marks and, when asked, tells the run that the skill was not used. Init must
// run before the overlay or the strip is used.
constexpr int kAllEnemies = 9;

}  // namespace

PveBattleSkills::PveBattleSkills(Stage stage)
    : m_Stage(std::move(stage)), m_PveSkillCardPanel(std::make_unique<PveSkillCardPanel>()) {}

PveBattleSkills::~PveBattleSkills() = default;

bool PveBattleSkills::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

void PveBattleSkills::Init(const PveBattleView& view) {
  m_TargetSelect = view.TargetSelect.Object();
  m_TargetSelectInfoRoot = view.TargetSelectInfoRoot.Object();
  m_TargetSelectMask = view.TargetSelectMask;
  m_AllTargetSelectMask = view.AllTargetSelectMask;
  m_InteractiveBtn = view.InteractiveBtn;
  m_TSBack = view.TSBack;
  m_TSSkillDesc = view.TSSkillDesc;
  m_TSSkillInfo = view.TSSkillInfo;
  m_PveSkillCardPanel->Init(view.PveSkillCardRoot.Object());
}

void PveBattleSkills::WireButtons() {
  m_TSBack->OnClick.Set(this, [this] { CloseTargetSelect(true); });
}

// Only hides the overlay: unlike CloseTargetSelect, it sends the run nothing and does not touch
// the cards' marks.
void PveBattleSkills::Reset() { m_TargetSelect->SetActive(false); }

void PveBattleSkills::OpenStrip() { m_PveSkillCardPanel->Open(); }

void PveBattleSkills::UpdateSkillPanel(int tableId, bool add, const OptionalPosition& position) {
  if (!HasRun()) return;
  const auto hero = m_Stage.run->GetHero();
  if (!hero) return;
  std::optional<Vector3> from;
  // A scroll with a board slot starts from there; without one it starts from the middle of the
  // screen, and with no camera either, `from` stays empty.
  if (const auto slot = m_Stage.slotOf(position)) {
    from = slot->Position();
  } else if (const auto camera = HotfixMain::UI().uiCamera()) {
    // The hero's depth from the camera is reused, so that the screen's middle becomes a world
    // point as far away as the hero's card.
    const float depth = camera->WorldToScreenPoint(m_Stage.hero->Position()).z;
    from = camera->ScreenToWorldPoint(
        Vector3(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2, depth));
  }
  m_PveSkillCardPanel->UpdateInfos(*hero, tableId, add, from);
  EAPveScrollBagRefresh::Fire();
}

bool PveBattleSkills::IsTargetSelecting() const { return m_TargetSelect->ActiveSelf(); }

void PveBattleSkills::UseSkill(const UseSkillClientEvent& event) {
  if (!m_Stage.tutorial.TakesTaps()) return;
  SkillTargetSelect(event.skillTableId, event.targets);
}

void PveBattleSkills::SkillTargetSelect(int skillTableId, const std::vector<int>& targets) {
  if (!HasRun()) return;
  const auto& pve = m_Stage.run;
  pve->pveData->waitForPlayer = true;
  m_TargetSelect->SetActive(true);
  const auto canvas = m_TargetSelect->GetComponentInParent<Canvas>();
  // The layers build on this order: if it is 10, the target cards get 11 and the info box 12,
  // above them.
  const int order = canvas ? canvas->EffectiveSortingOrder() : m_Stage.depth();
  if (const auto box = m_TargetSelectInfoRoot->GetOrAddComponent<Canvas>()) {
    box->SetOverrideSorting(true);
    box->SetSortingOrder(order + 2);
  }
  // Both modes share these buttons, so the last choice's handlers are dropped before the new ones
  // are set.
  for (const auto& button : {m_InteractiveBtn, m_TargetSelectMask, m_AllTargetSelectMask}) button->OnClick.Clear();
  const auto skill = TableMgr::GetDataRow<DRPveskill>(skillTableId);
  // A skill without a table row is treated as one with a single target.
  const bool allEnemies = skill && skill->TargetType == kAllEnemies;
  m_AllTargetSelectMask->Object().SetActive(allEnemies);
  m_TargetSelectMask->Object().SetActive(!allEnemies);
  m_InteractiveBtn->Object().SetActive(allEnemies);
  const auto hero = pve->GetHero();
  if (allEnemies) {
    m_AllTargetSelectMask->OnClick.Set(this, [this] { CloseTargetSelect(true); });
    m_InteractiveBtn->OnClick.Set(this, [this] {
      // Here -1 stands in place of a card's serial id, as no single card was picked. Closing with
      // false keeps a cancel from following this event.
      m_Stage.run->Inputs().SendUseSkillEventToPve(true, -1);
      CloseTargetSelect(false);
    });
    for (const auto& [serialId, card] : m_Stage.cards) {
      const auto entity = pve->GetEntity(serialId);
      if (card && entity && hero && EntityHelper::IsEnemy(*entity, *hero) && entity->InBattle()) {
        card->SetAllEmeniesIsTarget();
      }
    }
  } else {
    m_TargetSelectMask->OnClick.Set(this, [this] { CloseTargetSelect(true); });
    // With no targets listed, the cards are left as they are, and the overlay still opens.
    if (!targets.empty()) {
      for (const auto& [serialId, card] : m_Stage.cards) {
        if (!card) continue;
        const bool target = std::ranges::find(targets, serialId) != targets.end();
        card->SetIsTarget(target, order + 1);
      }
    }
  }
  m_TSSkillDesc->SetText(hero ? EntityHelper::GetSkillDesc(*hero, skillTableId) : "");
  m_TSSkillInfo->SetText(EntityHelper::GetSkillName(skillTableId));
}

void PveBattleSkills::CloseTargetSelect(bool sendEvent) {
  // Hidden before the check for a run, so the overlay goes away even when the run is gone.
  m_TargetSelect->SetActive(false);
  if (!HasRun()) return;
  const auto& pve = m_Stage.run;
  // Sent for a cancel only; a caller that has already sent the skill's use passes false.
  if (sendEvent) pve->Inputs().SendUseSkillEventToPve(false, -1);
  for (const auto& [serialId, card] : m_Stage.cards) {
    if (card) card->SetIsTarget(false, -1);
  }
  if (const auto hero = pve->GetHero()) m_PveSkillCardPanel->SetSelected(*hero, -1, false);
}

}  // namespace velmora
