// What the player has already been shown: tutorial groups, unlocked entrances, the city's look and red dots.
#include "data/rows/DRGuidegroup.h"
#include "messages/Guide.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

struct Progress {
  int GuideGroup = 0;
  int CityViewLevel = 0;
  std::set<std::string> Entrances;
  VELMORA_SAVED(GuideGroup, CityViewLevel, Entrances)
};

void CreateProgress(Player& player, const Created&) {
  Progress& progress = player.State<Progress>();
  progress.CityViewLevel = player.Info.CollegeData->CurResearchGroup;
  if (!player.IsVeteran) return;
  progress.Entrances = {"Union", "OutCity"};
  progress.GuideGroup = HighestId<DRGuidegroup>();
}

NsUnlockEntrances Entrances(Player& player, const NcGetUnlockEntrances&) {
  const auto& names = player.State<Progress>().Entrances;
  return NsUnlockEntrances({.UnlockEntrances = {names.begin(), names.end()}});
}

NsSyncRedDotSwitch SwitchRedDot(Player& player, const NcRequestToSwitchRedDot& request) {
  std::erase_if(player.Info.RedPoint, [&](const PbRedPoint& dot) { return dot.ID == request.ID; });
  if (request.Num > 0) player.Info.RedPoint.push_back(PbRedPoint({.ID = request.ID, .Num = request.Num}));
  return NsSyncRedDotSwitch({.ID = request.ID, .Num = request.Num});
}

}  // namespace

void RegisterProgress(Realm& realm) {
  realm.Listen(CreateProgress);
  realm.On(Entrances);
  realm.On(SwitchRedDot);
  realm.On([](Player& player, const NcEntranceUnLock& request) {
    player.State<Progress>().Entrances.insert(request.UnlockEntrances.begin(), request.UnlockEntrances.end());
  });
  realm.On([](Player& player, const NcSyncGuide&) {
    return NsSyncGuide({.CurFinishGuideGroup = player.State<Progress>().GuideGroup});
  });
  realm.On([](Player& player, const NcGuideFinishRequest& request) {
    player.State<Progress>().GuideGroup = request.GuideId;
  });
  realm.On([](Player& player, const NcGetCityViewLevel&) {
    return NsCityViewLevel({.CityViewLevel = player.State<Progress>().CityViewLevel});
  });
  realm.On([](Player& player, const NcSynchronization& request) {
    player.State<Progress>().CityViewLevel = request.CityViewLevel;
  });
}

}  // namespace velmora::sandbox
