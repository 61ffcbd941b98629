// The first veteran heads an alliance with two offline members, one of whom lives close to its harbour, so that a
// transport, a reinforcement, a letter, a rally or a call for help has somebody to go to.
#include "sandbox/features/Allies.h"

#include "data/rows/DRMainlanguage.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

struct Ally {
  const char* Name;
  Cell FromHome;
  ELeagueClass Rank;
};

// Wren's city lies two cells east and one south of the harbour, Bellamy's farther out.
constexpr Ally kAllies[] = {
    {"Wren", {2, -1}, ELeagueClass::LC_VicePresident},
    {"Bellamy", {-3, 4}, ELeagueClass::LC_Member},
};

void FoundAlliance(Player& veteran, const Created&) {
  Realm& realm = veteran.GetRealm();
  std::vector<int64_t>& allies = realm.State<Allies>().Ids;
  if (!veteran.IsVeteran || !allies.empty()) return;
  // The ids are known before the allies are made, so that none of them counts as a player or calls for allies.
  for (size_t i = 0; i < std::size(kAllies); ++i) allies.push_back(realm.NewId(EIdType::ItPlayer));

  // A ship's wheel on navy: the colour's id is not the emblem's, so that a flag read with the one for the other is
  // told apart.
  const PbLeagueIcon flag({.BackGround = 1, .BackColors = {2, 1}, .Icons = {5, 1}});
  League& league = FoundLeague(veteran, NsLeagueInfo({.Name = "Brine Covenant",
                                                      .ShortName = "BRC",
                                                      .Language = Rows<DRMainlanguage>().front().Id,
                                                      .Icon = flag,
                                                      .Desc = "Shipmates of the home waters.",
                                                      .Notice = "Muster at Wren's, two cells east of the harbour.",
                                                      .DescModifyTime = veteran.Now(),
                                                      .NoticeModifyTime = veteran.Now()}));
  for (size_t i = 0; i < std::size(kAllies); ++i) {
    Player& ally = realm.CreatePlayer(allies[i], kAllies[i].Name, /*isVeteran=*/true);
    ally.Info.UserName = kAllies[i].Name;
    ally.Info.Pos = PosOf(HomeOf(veteran) + kAllies[i].FromHome);
    Admit(ally, league, kAllies[i].Rank);
  }
}

}  // namespace VELMORA_UNITY_ID

void RegisterAllies(Realm& realm) { realm.Listen(FoundAlliance); }

}  // namespace velmora::sandbox
