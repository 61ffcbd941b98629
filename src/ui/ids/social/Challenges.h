#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/social/challenges/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(SocialChallenges,
    (LeagueShop, 149),
    (LeagueGift, 153),
    (LeagueGiftBoxList, 154),
    (UILeagueMonsterMain, 232),
    (UILeagueMonsterFight, 233),
    (UILeagueMonsterUnlock, 235),
    (UILeagueMonsterFightResult, 238));
// clang-format on

}  // namespace velmora
