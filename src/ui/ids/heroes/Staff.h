#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/heroes/staff/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(HeroesStaff,
    (StaffTeam, 46),
    (ShipList, 107),
    (StaffFilter, 110),
    (StaffBuilding, 155),
    (StaffHeroOperate, 156));
// clang-format on

}  // namespace velmora
