#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/heroes/heroes/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(HeroesHeroes,
    (HeroList, 2),
    (HeroDetails, 17),
    (HeroIntensify, 65),
    (HeroGet, 69),
    (HeroTrain, 259),
    (GuideHeroGet, 262),
    (GuideHeroTrain, 277));
// clang-format on

}  // namespace velmora
