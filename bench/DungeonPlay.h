// The dungeon's battle screen in the whole client, played as a player would: open it, then tap the next monster.
#pragma once

#include "core/widgets/CommonButton.h"
#include "drive/Player.h"
#include "dungeon/entities/HeroEntity.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"

namespace velmora::dungeon_play {

// The dungeon that the benchmarks play.
constexpr int kPlainDungeon = 1033000;

inline Ptr<PveBattleFormController> BattleScreen() {
  const auto form = UIExtension::GetUIFormByTableId(UIFormId::PveBattle);
  return form ? dynamic_cast<PveBattleFormController*>(&form->Controller()) : nullptr;
}

// A new run, or the suspended one.
inline void Open(drive::Player& player, bool resume) {
  auto start = PveBattleFormController::Sample();
  start.pveStartParam.Instance = kPlainDungeon;
  start.pveStartParam.IsTemporarily = resume;
  UIExtension::OpenUIForm(UIFormId::PveBattle, start);
  player.WaitOpen("PveBattle");
}

// The next tap a player would make: the first monster of the row, else the run button.
inline void Act(PveBattleFormController& screen) {
  auto& data = screen.pveData();
  for (const auto& entity : data.entitiesInBattle) {
    if (!entity->IsMonster() || !entity->InBattle() || entity->entityPosition.row != data.currentRow) continue;
    if (const auto card = screen.GetEntityInPve(entity->serialId)) {
      if (const auto button = card->gameObject->GetComponent<CommonButton>()) button->OnClick.Invoke();
      return;
    }
  }
  screen.MoveToNextRow();
}

}  // namespace velmora::dungeon_play
