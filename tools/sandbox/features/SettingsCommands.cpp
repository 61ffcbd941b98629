// The game notices that a journey publishes.
#include "base/Strings.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Settings.h"

namespace velmora::sandbox {
// Adds one notice to the realm's saved list, unless its title is there already, and pushes the
// result of ListNotices either way.
inline namespace VELMORA_UNITY_ID {

// "notice Title: Text". The newest weighs most.
void Publish(Player& player, const Realm::Words& words) {
  // Exactly two parts are accepted, so a text that holds another ": " is refused.
  const std::vector<std::string> parts = Split(velmora::Join(words, " "), ": ");
  Require(parts.size() == 2, "A notice is \"Title: Text\".");
  auto& published = player.GetRealm().State<Notices>().Published;
  if (!FindIf(published, [&](const GMNoticeInfo& notice) { return notice.Title == parts[0]; })) {
    // Numbers go on from the count: after two notices the next gets the id notice3 and weight 3.
    const int number = CountOf(published) + 1;
    published.push_back(GMNoticeInfo({.Id = Format("notice{0}", number),
                                      .Title = parts[0],
                                      .Content = parts[1],
                                      .BeginTime = DateTime(player.Now()).UnixSeconds(),
                                      .Weight = number}));
  }
  player.Push(ListNotices(player));
}

}  // namespace VELMORA_UNITY_ID

void RegisterSettingsCommands(Realm& realm) { realm.Command("notice", Publish); }

}  // namespace velmora::sandbox
