// What a journey sets in the running activities.
#include "sandbox/features/Activities.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// activity KIND SLOT VALUE: sets one integer of the running activity of that kind, such as the strongest's progress.
void SetData(Player& player, const Realm::Words& words) {
  const auto kind = ParseEnumOrValue<EActivityType>(words.at(0));
  Require(kind.has_value(), "No such kind of activity.");
  const auto row = FindActivity(*kind);
  Require(row != nullptr, "No activity of that kind runs.");
  const int id = IdOf(*row);
  const int slot = Parse<int>(words.at(1));
  auto& data = ProgressOf(player).Data[id];
  Require(slot >= 0 && slot < CountOf(data), "The activity has no such slot.");
  data[slot] = Parse<int>(words.at(2));
  Sync(player, id, {slot}, {});
}

}  // namespace VELMORA_UNITY_ID

void RegisterActivitiesCommands(Realm& realm) { realm.Command("activity", SetData); }

}  // namespace velmora::sandbox
