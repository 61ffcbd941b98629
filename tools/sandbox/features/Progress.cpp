// What the player has already been shown: tutorial groups, unlocked entrances, the city's look and red dots.
#include "data/rows/DRGuidegroup.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSoldier.h"
#include "messages/Battle.h"
#include "messages/Guide.h"
#include "messages/Report.h"
#include "sandbox/Economy.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Mail.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

struct Progress {
  int GuideGroup = 0;
  int CityViewLevel = 0;
  std::set<std::string> Entrances;
  VELMORA_SAVED(GuideGroup, CityViewLevel, Entrances)
};

// The captains whom the tutorial reveals, and the beasts of its two fights. The captains join as the group before their
// reveal is reported, so that the group that reveals and trains them can be played again from its start after a
// restart: it is reported only once the training is over.
constexpr int kTutorialHeroes[] = {23, 37};
constexpr int kHeroRevealGroup = 6;
constexpr int kFirstFightMonster = 10001;
constexpr int kSecondFightMonster = 10002;
constexpr int kLastGroupOfFirstFight = 5;
constexpr int kTutorialFleetSoldiers = 100;
// The experience item that the tutorial's training feeds to the first captain.
constexpr int kTutorialTrainingItem = 4001;

void CreateProgress(Player& player, const Created&) {
  Progress& progress = player.State<Progress>();
  progress.CityViewLevel = player.Info.CollegeData->CurResearchGroup;
  if (!player.IsVeteran) return;
  progress.Entrances = {"Union", "OutCity"};
  progress.GuideGroup = HighestId<DRGuidegroup>();
}

bool RevealIsNext(int finishedGroup) {
  const auto groups = Rows<DRGuidegroup>();
  const auto next = std::ranges::find_if(groups, [&](const DRGuidegroup& group) { return group.Id > finishedGroup; });
  return next == groups.end() || next->Id >= kHeroRevealGroup;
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

// The tutorial's beasts stand for the first monsters of their level on the open sea, so that the hunt goes on from them
// rather than asking for a crab that the player has already sunk twice.
void CountAsFirstKill(Player& player, const DRMonsterslg& beast) {
  const auto monsters = Rows<DRMonsterslg>();
  for (PbKillMonsterOrder& order : player.Info.KillMonsterOrder) {
    const auto awaited = FindIf(monsters, [&](const DRMonsterslg& row) {
      return row.BattleGroup == order.BattleGroup && row.BattleOrder == order.BattleOrder;
    });
    if (!awaited || awaited->Level > beast.Level || awaited->Type != beast.Type) continue;
    ++order.BattleOrder;
    player.Push(NsUpdateKillMonsterOrder({order.BattleGroup, order.BattleOrder}));
  }
}

// The tutorial's staged fight: the revealed captains and a squadron of the first soldiers in the harbour sink the
// beast, a few of them wounded, as the fight's result tells. Nothing is taken from the player's stock; the beast counts
// as beaten, for the first chapter's hunt and the search's order of monsters, and gives its experience.
NsGuideFight GuideFight(Player& player, const NcGuideFight& request) {
  // The fight gives its beast's experience, so a group that the player has finished cannot be fought again.
  Require(request.GuideGroupId > player.State<Progress>().GuideGroup, "That part of the tutorial is over.");
  const int monster = request.GuideGroupId <= kLastGroupOfFirstFight ? kFirstFightMonster : kSecondFightMonster;
  Require(FindRow<DRMonsterslg>(monster) != nullptr, "The tutorial's beast is in the tables.");
  PbArmy before({.OwnerId = player.Id(), .OwnerName = player.Info.UserName, .HeadIconId = player.Info.UserIcon});
  for (const int hero : kTutorialHeroes) before.Heros.push_back(PbHero({.TableId = hero}));
  PbArmy after = before;
  for (const PbUserSoldier& stock : player.Info.Soldiers) {
    const auto soldier = FindRow<DRSoldier>(stock.TableId);
    if (!soldier || soldier->TypeLevel != 1 || stock.Garrison < 1) continue;
    const int sailing = std::min(stock.Garrison, kTutorialFleetSoldiers);
    before.Soldiers.push_back(PbSoldier({.TableId = stock.TableId, .Health = sailing}));
    const int fit = sailing * 9 / 10;
    after.Soldiers.push_back(PbSoldier({.TableId = stock.TableId, .Health = fit, .Injury = sailing - fit}));
  }
  const PbReportArmy army({.Before = before, .After = after});
  const PbBattle battle =
      HuntBattle(PbKillMonsterReportBody({.AttackTeam = PbReportTeam({.TeamMaster = player.Id(), .Armies = {army}}),
                                          .MonsterId = monster,
                                          .Result = EFightResule::FrIntruderWin}));
  int injured = 0;
  for (size_t i = 0; i < before.Soldiers.size(); ++i) injured += before.Soldiers[i].Health - after.Soldiers[i].Health;
  const DRMonsterslg& beast = Row<DRMonsterslg>(monster);
  CountBeastBeaten(player, beast.Level);
  CountAsFirstKill(player, beast);
  AddExp(player, beast.LeadExp);
  return NsGuideFight(
      {.GuideGroupId = request.GuideGroupId, .BattleData = battle, .InjuredNum = injured, .AddUserExp = beast.LeadExp});
}

}  // namespace VELMORA_UNITY_ID

void RegisterProgress(Realm& realm) {
  realm.Listen(CreateProgress);
  realm.On(Entrances);
  realm.On(SwitchRedDot);
  realm.On(GuideFight);
  realm.On([](Player& player, const NcEntranceUnLock& request) {
    player.State<Progress>().Entrances.insert(request.UnlockEntrances.begin(), request.UnlockEntrances.end());
  });
  realm.On([](Player& player, const NcSyncGuide&) {
    return NsSyncGuide({.CurFinishGuideGroup = player.State<Progress>().GuideGroup});
  });
  realm.On([](Player& player, const NcGuideFinishRequest& request) {
    player.State<Progress>().GuideGroup = request.GuideId;
    if (!RevealIsNext(request.GuideId)) return;
    for (const int hero : kTutorialHeroes) {
      if (!FindIf(player.Info.Heros, [hero](const PbHero& owned) { return owned.TableId == hero; })) {
        AddHero(player, hero);
        if (hero == kTutorialHeroes[0]) AddItem(player, kTutorialTrainingItem, 1);
      }
    }
  });
  realm.On([](Player& player, const NcGetCityViewLevel&) {
    return NsCityViewLevel({.CityViewLevel = player.State<Progress>().CityViewLevel});
  });
  realm.On([](Player& player, const NcSynchronization& request) {
    player.State<Progress>().CityViewLevel = request.CityViewLevel;
  });
}

}  // namespace velmora::sandbox
