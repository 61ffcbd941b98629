// The letters and reports that a journey has the world send the player, some as a hostile or broken server would.
#include "base/Strings.h"
#include "data/LootUtil.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMonsterslg.h"
#include "messages/Mail.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/sea/Chart.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int64_t kPenPalIds = 990000;
// The captain whom "mail battle" reports a fight with; nobody plays him.
constexpr int64_t kRivalId = 980000;

// The player's fleet of three hundred, under his first captain, as a report at sea shows it before the fight: out
// of his own harbour.
PbArmy FleetAtSea(const Player& player, const PbVector2& sea) {
  PbArmy fleet({.OwnerId = player.Id(),
                .Soldiers = {PbSoldier({.TableId = 101, .Health = 300})},
                .Pos = sea,
                .OwnerName = player.Info.UserName,
                .CityId = IdOf(HomeOf(player)),
                .HeadIconId = player.Info.UserIcon});
  if (!player.Info.Heros.empty()) fleet.Heros.push_back(PbHero({.TableId = player.Info.Heros.front().TableId}));
  return fleet;
}

// letter NAME TEXT...: a letter from another player of that name, who is made when there is none.
void LetterFrom(Player& player, const Realm::Words& words) {
  Realm& realm = player.GetRealm();
  const std::string name = Unescape(words.at(0));
  std::string text;
  for (size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
  Player* sender = nullptr;
  for (Player* each : realm.Players()) {
    if (each->Info.UserName == name) sender = each;
  }
  if (!sender) sender = &realm.CreatePlayer(kPenPalIds + static_cast<int64_t>(realm.Players().size()), name, false);
  Post(*sender, player, text);
}

// letter-flood NAME COUNT [SIZE]: COUNT letters from the captain of that name, each of SIZE characters (300 unless
// given) of three bytes each, as a hostile or broken server would send them: no bound holds them back.
void LetterFlood(Player& player, const Realm::Words& words) {
  Require(words.size() == 2 || words.size() == 3, "Say who, how many and how long.");
  const auto count = TryParse<int>(words[1]);
  const auto size = words.size() == 3 ? TryParse<int>(words[2]) : std::optional<int>(300);
  Require(count && size && *count >= 0 && *size >= 0, "Counts are numbers.");
  Player* sender = nullptr;
  for (Player* each : player.GetRealm().Players()) {
    if (each->Info.UserName == words[0]) sender = each;
  }
  Realm& realm = player.GetRealm();
  if (!sender) sender = &realm.CreatePlayer(kPenPalIds + static_cast<int64_t>(realm.Players().size()), words[0], false);
  for (int i = 0; i < *count; ++i) {
    std::string text = std::to_string(i + 1) + " ";
    text.reserve(3 * static_cast<size_t>(*size));
    for (int length = Utf16Length(text); length < *size; ++length) text += "海";
    Post(*sender, player, text);
  }
}

// mail KIND [COUNT]: a report of that kind, as the world would send it. `mail battle NAME [COUNT]` names the beaten
// rival so and writes that count of spoils into the head, in any bytes (sandbox/HostileWords.h); `mail transport
// AMOUNT` carries that much gold, negative or not a number at all, as a broken or hostile server might.
void MailOfKind(Player& player, const Realm::Words& words) {
  const std::string& kind = words.at(0);
  if (kind == "welcome") {
    Welcome(player);
  } else if (kind == "bescouted") {
    const PbReportHead head({.MailHead = PbMailHead({.MailType = EMailType::BattleReport}),
                             .ReportType = EReportType::BeScouted,
                             .Pos = PbVector2({.X = 468, .Y = 318}),
                             .Parameters = {"Captain Rook", ""}});
    DeliverMail(player, head,
                PbScoutBody({.UserIcon = 1,
                             .LeagionShortName = "REF",
                             .Location = PbVector2({.X = 468, .Y = 318}),
                             .Time = player.Now(),
                             .ScoutResult = EScoutResultType::EscoutTypeSuccess,
                             .UserName = "Captain Rook",
                             .ScoutTaretType = EScoutTargetType::EscoutCityHall}));
  } else if (kind == "collection") {
    const int count = words.size() > 1 ? Parse<int>(words[1]) : 1;
    const auto& yards = Rows<DRCollectionyard>();
    Require(!yards.empty(), "There is no resource point.");
    const auto item = [](int id, int count) { return PbLootResult({id, EnumValue(LootGoodsType::Slgprop), count}); };
    for (int i = 0; i < count; ++i) {
      const DRCollectionyard& yard = yards[static_cast<size_t>(i) % yards.size()];
      const bool isComplete = i % 3 != 2;
      ReportGathering(player, yard, PbVector2({.X = 469, .Y = 322}), 12000 + 37 * i, isComplete, {item(1002, 1)},
                      isComplete ? std::vector{item(1001, 2), item(1003, 1)} : std::vector<PbLootResult>());
    }
  } else if (kind == "target-gone") {
    // The first fleet found no monster where it sailed.
    const int type = EnumValue(ESystemNotification::MarchingTargetChangeInformation);
    DeliverMail(player,
                PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::SystemNotification}),
                              .ReportType = EReportType::SystemNotification,
                              .Parameters = {std::to_string(type), "0", "0", "sea monster", "0"}}),
                PbSystemNotificationReportBody(
                    {.MailType = EMailType::SystemNotification, .NotificationType = type, .Ticks = player.Now()}));
  } else if (kind == "battle") {
    // A won fight at sea against another captain's fleet, with what was taken from it.
    const PbVector2 sea({.X = 468, .Y = 318});
    const PbArmy fleet = FleetAtSea(player, sea);
    PbArmy fleetAfter = fleet;
    fleetAfter.Soldiers = {PbSoldier({.TableId = 101, .Health = 260, .Injury = 40})};
    // The rival sailed out of a harbour a few cells from the fight.
    const PbArmy enemy({.OwnerId = kRivalId,
                        .Soldiers = {PbSoldier({.TableId = 201, .Health = 200})},
                        .Pos = sea,
                        .OwnerName = words.size() > 1 ? Unescape(words[1]) : "Stormwick",
                        .CityId = IdOf(Cell{sea.X + 6, sea.Y - 4}),
                        .HeadIconId = 1});
    PbArmy enemyAfter = enemy;
    enemyAfter.Soldiers = {PbSoldier({.TableId = 201, .Health = 0, .Injury = 80})};
    const std::vector<PbResource> taken = {PbResource({.Type = EnumValue(EMoneyType::MtGold), .Num = 2500})};
    DeliverMail(
        player,
        PbReportHead(
            {.MailHead = PbMailHead(
                 {.MailType = EMailType::BattleReport, .SenderId = enemy.OwnerId, .SenderName = enemy.OwnerName}),
             .ReportType = EReportType::AttackWin,
             .Pos = sea,
             .Parameters = {words.size() > 2 ? Unescape(words[2]) : std::to_string(taken.size()), enemy.OwnerName}}),
        PbBattleReportBody(
            {.Result = EFightResule::FrIntruderWin,
             .AttackTeam =
                 PbReportTeam({.TeamMaster = player.Id(),
                               .Armies = {PbReportArmy({.Before = fleet, .After = fleetAfter, .Resources = taken})}}),
             .DefendTeam = PbReportTeam(
                 {.TeamMaster = enemy.OwnerId, .Armies = {PbReportArmy({.Before = enemy, .After = enemyAfter})}})}));
  } else if (kind == "hunt") {
    // The first monster, sunk by a fleet that lost a few, and what it dropped, as a hunt at sea brings it home.
    Require(!Rows<DRMonsterslg>().empty(), "There is no monster.");
    const DRMonsterslg& monster = Rows<DRMonsterslg>().front();
    const PbVector2 sea({.X = 470, .Y = 320});
    const PbArmy fleet = FleetAtSea(player, sea);
    PbArmy fleetAfter = fleet;
    fleetAfter.Soldiers = {PbSoldier({.TableId = 101, .Health = 280, .Injury = 20})};
    std::vector<PbLootResult> goods;
    for (const LootResult& loot : LootUtil::GetLootGoodListStatic(monster.DropType, monster.DropID))
      goods.push_back(PbLootResult({.Id = loot.Id, .Type = loot.Type, .Num = loot.Num}));
    DeliverMail(player,
                PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::KillMonsterReport}),
                              .ReportType = EReportType::KillMonsterSucceed,
                              .Pos = sea,
                              .TableId = monster.Id,
                              .Parameters = {std::to_string(goods.size())}}),
                PbKillMonsterReportBody(
                    {.AttackTeam = PbReportTeam(
                         {.TeamMaster = player.Id(),
                          .Armies = {PbReportArmy({.Before = fleet, .After = fleetAfter, .Goods = goods})}}),
                     .MonsterId = monster.Id,
                     .KillSoldier = monster.Number,
                     .Result = EFightResule::FrIntruderWin,
                     .AddLeadExp = monster.LeadExp}));
  } else if (kind == "transport") {
    // From the first ally.
    Player* ally = nullptr;
    for (Player* each : player.GetRealm().Players()) {
      if (!ally && each != &player && each->Info.LeagueId != 0 && each->Info.LeagueId == player.Info.LeagueId)
        ally = each;
    }
    Require(ally != nullptr, "The player has no ally.");
    ReportTransport(*ally, &player,
                    {PbResource({.Type = EnumValue(EMoneyType::MtGold), .Num = 500}),
                     PbResource({.Type = EnumValue(EMoneyType::MtWood), .Num = 300})},
                    words.size() > 1 ? std::optional(Unescape(words[1])) : std::nullopt);
  } else {
    throw Refusal("No such kind of mail: " + kind);
  }
}

}  // namespace VELMORA_UNITY_ID

void RegisterMailCommands(Realm& realm) {
  realm.Command("letter", LetterFrom);
  realm.Command("letter-flood", LetterFlood);
  realm.Command("mail", MailOfKind);
}

}  // namespace velmora::sandbox
