/*
 * Links a run to the battle screen by finding the screen's controller and letting it subscribe its
 * parts to the event queue kept here. A restored run fills no queue for its scrolls; they are put
 * on the skill panel directly.
 */
#include "pve/screens/battle/PveClient.h"

#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"

namespace velmora {

using namespace pve;

PveClient::PveClient() = default;

Ptr<PveBattleFormController> PveClient::ClientController() {
  if (m_PveBattleFormController) return m_PveBattleFormController.Get();
  const auto form = UIExtension::GetUIFormByTableId(UIFormId::PveBattle);
  // The cast gives null for a controller of another type, so the handle stays empty and the next
  // call looks again.
  if (form) m_PveBattleFormController = dynamic_cast<PveBattleFormController*>(&form->Controller());
  return m_PveBattleFormController.Get();
}

void PveClient::SetController(PveBattleFormController& screen) { m_PveBattleFormController = &screen; }

// The screen subscribes its parts itself, in one list; while no battle screen is there, the run's events are dropped.
void PveClient::InitBattleEvent() {
  m_EventManager.Shutdown();
  if (const auto screen = ClientController()) screen->WireRun(m_EventManager);
}

void PveClient::RestorePveClient(Pve& restored) {
  const auto screen = ClientController();
  const auto hero = restored.GetHero();
  // Without a screen or a hero there is nothing to refill.
  if (!screen || !hero) return;
  for (const auto& item : hero->GetScrollBagItems()) {
    screen->Skills().UpdateSkillPanel(item->tableId, true, item->entityPosition);
  }
}

}  // namespace velmora
