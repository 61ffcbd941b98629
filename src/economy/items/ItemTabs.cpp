/*
 * Puts localized item-kind names on a form's tabs; the bag and the league shop both call it each
 * time they refresh their listing.
 */
#include "economy/items/ItemTabs.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonTab.h"

namespace velmora {

void ItemTabs::NameByKindOfItem() const {
  Resource->SetTabText(Localize("SlgPropResource"));
  Speedup->SetTabText(Localize("SlgPropSpeedUp"));
  Battle->SetTabText(Localize("SlgPropBattle"));
  Hero->SetTabText(Localize("SlgPropHero"));
  Other->SetTabText(Localize("SlgPropOther"));
}

}  // namespace velmora
