/*
 * Saves who holds the throne, the last notice and the ranks, and declares the answers that clients
 * get about them. TellAll builds the answer anew for each online player, so it may differ from one
 * receiver to the next.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "messages/KingCity.h"
#include "sandbox/Archive.h"
#include "sandbox/Realm.h"

namespace velmora::sandbox {

// Compared with a row's RankType, whereas Ranks is keyed by the row's Id.
constexpr int kKingsRank = 0;

struct Throne {
  int64_t KingId = 0;
  std::string Notice;
  int64_t NoticeAt = 0;
  // Holders by rank.
  std::map<int, int64_t> Ranks;
  std::map<int, int64_t> RankSince;
  // Receivers by pack.
  std::map<int, std::vector<int64_t>> Rewards;
  int StrengthenId = 0;
  int64_t StrengthenAt = 0;
  VELMORA_SAVED(KingId, Notice, NoticeAt, Ranks, RankSince, Rewards, StrengthenId, StrengthenAt)
};

Throne& ThroneOf(Player& player);
Msg::NsKingCityInfo KingCities(Player& player, const Msg::NcKingCityInfo&);
Msg::NsKingCityNotice NoticeOf(Player& player);
Msg::NsKingCityRank RanksOf(Player& player);

// Tells every online player what `make` says for him.
template <class Answer>
void TellAll(Player& player, Answer (*make)(Player&)) {
  for (Player* online : player.GetRealm().OnlinePlayers()) online->Push(make(*online));
}

}  // namespace velmora::sandbox
