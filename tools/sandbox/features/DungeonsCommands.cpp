// The crews, seeds and guided runs that a journey sets up for the next dungeon.
#include "sandbox/Feature.h"
#include "sandbox/features/Dungeons.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// dungeon-guide CAPTAIN MATE MATE: the next login plays the tutorial's run with these heroes.
void Guide(Player& player, const Realm::Words& words) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  runs.GuideAtNextLogin = true;
  runs.HeroIds.clear();
  for (const auto& word : words) runs.HeroIds.push_back(Parse<int>(word));
}

// dungeon-crew BLOOD ATTACK INTELLIGENCE: the numbers of the next run's crew.
void Crew(Player& player, const Realm::Words& words) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  runs.Blood = Parse<int>(words.at(0));
  runs.Attack = Parse<int>(words.at(1));
  runs.Intelligence = Parse<int>(words.at(2));
}

// dungeon-seed SEED: the runs that follow start from this seed; 0 goes back to the clock.
void Seed(Player& player, const Realm::Words& words) { player.State<DungeonRuns>().Seed = Parse<int>(words.at(0)); }

}  // namespace VELMORA_UNITY_ID

void RegisterDungeonsCommands(Realm& realm) {
  realm.Command("dungeon-guide", Guide);
  realm.Command("dungeon-crew", Crew);
  realm.Command("dungeon-seed", Seed);
}

}  // namespace velmora::sandbox
