/*
 * Shows a goal's rewards as item cells and wires the button that claims them. ShowRewards keeps
 * the loot, the container and the cells, and ClaimWith copies these into its click listener, so it
 * must run second. Cells and listener hang on the row's WhileShown scope.
 */
#include "economy/activities/ActivityGoalRow.h"

#include "base/Containers.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/RectTransform.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {

void ActivityGoalRow::ShowRewards(const std::vector<LootResult>& loot, Handle<SceneObject> rewards) {
  m_Loot = loot;
  m_Rewards = std::move(rewards);
  // A new list for each filling: the claim of the last one may still hold the old.
  m_Shown = std::make_shared<std::vector<Handle<SlgBagPropNew>>>();
  Scope& shown = WhileShown();
  const auto parent = m_Rewards;
  for (int i = 0; i < CountOf(loot); ++i) {
    // Cells may load out of order, so each takes its own place.
    m_Shown->push_back(
        UIEntityBase::Pop<SlgBagPropNew>(shown, SlgBagPropNew::Param::Of(loot[i]),
                                         {&shown, [parent, i](SlgBagPropNew& cell) { cell.InsertInto(parent, i); }})
            .Get());
  }
}

void ActivityGoalRow::ClaimWith(const Handle<CommonButton>& button, Action send, Flight flight) {
  const auto rewards = m_Rewards ? m_Rewards->GetComponent<RectTransform>() : nullptr;
  Scope& shown = WhileShown();
  // The listener holds its own loot and shares this filling's cell list, so a later ShowRewards,
  // which makes a new list, can't change what this claim flies.
  shown.Listen(button->OnClick, &shown, [rewards, loot = m_Loot, cells = m_Shown, send = std::move(send), flight] {
    send();
    if (flight == Flight::FromEachItem) {
      for (const auto& cell : *cells) {
        // A cell may not have loaded yet or may be gone by the time of the click; it is then
        // skipped.
        if (cell && cell->Object()) cell->ShowGetEffect();
      }
      return;
    }
    auto effect = ItemGetEffectHelper::CreateEffectParameters();
    // Measured at the click, because the row may have scrolled since it was filled.
    const Vector2 source = Utility::UI::RectTransform2ScreenP(rewards);
    for (const LootResult& entry : loot) effect.AddLoot(entry, source);
    ItemGetEffectHelper::ShowEffect(std::move(effect));
  });
}

}  // namespace velmora
