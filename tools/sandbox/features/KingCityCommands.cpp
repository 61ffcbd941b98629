// The great king that a journey crowns, and the notice that a hostile king's client would publish.
#include "data/rows/DRKingcityrank.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/KingCity.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// great-king [NAME]: the player, or the captain of that name (written as in sandbox/HostileWords.h), takes the throne.
void Crown(Player& player, const Realm::Words& words) {
  Player* king = &player;
  if (!words.empty()) {
    king = nullptr;
    const std::string name = Unescape(words[0]);
    for (Player* each : player.GetRealm().Players()) {
      if (each->Info.UserName == name) king = each;
    }
    Require(king != nullptr, "There is no captain of that name.");
  }
  Throne& throne = ThroneOf(player);
  throne.KingId = king->Info.UserId;
  for (const DRKingcityrank& rank : Rows<DRKingcityrank>()) {
    if (rank.RankType == kKingsRank) throne.Ranks[rank.Id] = king->Info.UserId;
  }
  for (Player* online : player.GetRealm().OnlinePlayers()) online->Push(KingCities(*online, NcKingCityInfo()));
  TellAll(player, RanksOf);
}

// king-notice TEXT...: the great king publishes the text, written in any bytes (sandbox/HostileWords.h) as a hostile
// king's client would send it, past the notice's cool-down.
void ForgeNotice(Player& player, const Realm::Words& words) {
  Throne& throne = ThroneOf(player);
  Require(throne.KingId != 0, "Nobody holds the throne.");
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) text += (i > 0 ? " " : "") + Unescape(words[i]);
  throne.Notice = text;
  throne.NoticeAt = player.Now();
  TellAll(player, NoticeOf);
}

}  // namespace VELMORA_UNITY_ID

void RegisterKingCityCommands(Realm& realm) {
  realm.Command("great-king", Crown);
  realm.Command("king-notice", ForgeNotice);
}

}  // namespace velmora::sandbox
