#include "sandbox/Features.h"

namespace velmora::sandbox {

#define VELMORA_FEATURE(Name)  \
  void Register##Name(Realm&); \
  Register##Name(realm)

#define VELMORA_COMMANDS(Name)           \
  void Register##Name##Commands(Realm&); \
  Register##Name##Commands(realm)

// One line for each file of features/. Listeners run in this order, so a feature follows those that it builds on.
void RegisterFeatures(Realm& realm) {
  VELMORA_FEATURE(Accounts);
  VELMORA_FEATURE(Updates);
  VELMORA_FEATURE(InitialSync);
  VELMORA_FEATURE(Profile);
  VELMORA_FEATURE(Research);
  VELMORA_FEATURE(Buildings);
  VELMORA_FEATURE(Supplies);
  VELMORA_FEATURE(Items);
  VELMORA_FEATURE(Parts);
  VELMORA_FEATURE(Troops);
  VELMORA_FEATURE(Wall);
  VELMORA_FEATURE(Fleets);
  VELMORA_FEATURE(Heroes);
  VELMORA_FEATURE(Progress);
  VELMORA_FEATURE(Recharge);
  VELMORA_FEATURE(Tasks);
  VELMORA_FEATURE(Daily);
  VELMORA_FEATURE(Activities);
  VELMORA_FEATURE(RechargeActivities);
  VELMORA_FEATURE(Missions);
  VELMORA_FEATURE(Pubs);
  VELMORA_FEATURE(Leagues);
  VELMORA_FEATURE(Chat);
  VELMORA_FEATURE(Mail);
  VELMORA_FEATURE(Rankings);
  VELMORA_FEATURE(Sea);
  VELMORA_FEATURE(Areas);
  VELMORA_FEATURE(Marches);
  VELMORA_FEATURE(Errands);
  VELMORA_FEATURE(Moves);
  VELMORA_FEATURE(Reinforcements);
  VELMORA_FEATURE(Exercise);
  VELMORA_FEATURE(Rallies);
  VELMORA_FEATURE(Targets);
  VELMORA_FEATURE(Settings);
  VELMORA_FEATURE(Visitors);
  VELMORA_FEATURE(Dungeons);
  VELMORA_FEATURE(Allies);
  VELMORA_FEATURE(Lookouts);
  VELMORA_FEATURE(Treasures);
  VELMORA_FEATURE(Talents);
  VELMORA_FEATURE(KingCity);
  VELMORA_FEATURE(LeagueAffairs);
  VELMORA_FEATURE(LeagueGifts);
  VELMORA_FEATURE(Trade);
  VELMORA_FEATURE(TradeKing);
  VELMORA_FEATURE(LeagueMembers);
  VELMORA_FEATURE(LeagueHelp);
  VELMORA_FEATURE(LeagueMonster);

  // And one for each of its files whose name ends in Commands: what journeys and tests drive the realm with, kept apart
  // from the rules that the client meets.
  VELMORA_COMMANDS(Profile);
  VELMORA_COMMANDS(Research);
  VELMORA_COMMANDS(Supplies);
  VELMORA_COMMANDS(Parts);
  VELMORA_COMMANDS(Wall);
  VELMORA_COMMANDS(Tasks);
  VELMORA_COMMANDS(Daily);
  VELMORA_COMMANDS(Activities);
  VELMORA_COMMANDS(Missions);
  VELMORA_COMMANDS(Leagues);
  VELMORA_COMMANDS(Chat);
  VELMORA_COMMANDS(Mail);
  VELMORA_COMMANDS(Sea);
  VELMORA_COMMANDS(Marches);
  VELMORA_COMMANDS(Errands);
  VELMORA_COMMANDS(Reinforcements);
  VELMORA_COMMANDS(Rallies);
  VELMORA_COMMANDS(Settings);
  VELMORA_COMMANDS(Dungeons);
  VELMORA_COMMANDS(Lookouts);
  VELMORA_COMMANDS(KingCity);
  VELMORA_COMMANDS(LeagueAffairs);
  VELMORA_COMMANDS(LeagueGifts);
  VELMORA_COMMANDS(Trade);
  VELMORA_COMMANDS(LeagueMembers);
  VELMORA_COMMANDS(LeagueHelp);
}

}  // namespace velmora::sandbox
