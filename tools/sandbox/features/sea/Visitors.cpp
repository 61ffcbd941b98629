// The ships that the client sails by itself: pirates, who do no harm here, and liners.
#include "data/rows/DRLocalcruiseship.h"
#include "data/rows/DRPirateattack.h"
#include "messages/CruiseLiner.h"
#include "messages/MonsterCharge.h"
#include "messages/Report.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr float kLinerSpeed = 0.4f;

struct PirateWave {
  NsInitMonsterCharge Wave;
  VELMORA_SAVED(Wave)
};

NsInitMonsterCharge& WaveOf(Player& player) { return player.State<PirateWave>().Wave; }

// After the last wave, the last wave comes again.
NsSyncMonsterCharge OpenWave(Player& player, const NcOpenMonsterCharge& request) {
  NsInitMonsterCharge& wave = WaveOf(player);
  const auto rows = Rows<DRPirateattack>();
  if (FindIf(rows, [&](const DRPirateattack& row) { return row.WaveNum == wave.PreviousWaveNum + 1; })) {
    ++wave.PreviousWaveNum;
  }
  wave.BeginTicks = player.Now();
  wave.Monsters.clear();
  for (const DRPirateattack& row : rows) {
    const auto start = ElementAt(request.DstPos, CountOf(wave.Monsters));
    if (start && row.WaveNum == wave.PreviousWaveNum) wave.Monsters.push_back(PbMonsterCharge({row.Id, *start}));
  }
  return NsSyncMonsterCharge({.BeginTicks = wave.BeginTicks, .Monsters = wave.Monsters});
}

NsMonsterRetreat CloseWave(Player& player, const NcCloseMonsterCharge&) {
  WaveOf(player).Monsters.clear();
  return NsMonsterRetreat({.BeginTicks = std::exchange(WaveOf(player).BeginTicks, 0)});
}

// The harbour always drives them off, and the captain hears of it: the player's power, and where the pirates set out.
void PirateArrived(Player& player, const NcMonsterChargeArriver& request) {
  auto& pirates = WaveOf(player).Monsters;
  const auto pirate = FindIf(pirates, [&](const PbMonsterCharge& each) { return each.TableId == request.TableId; });
  if (!pirate) return;
  const int64_t power = player.Info.StatisticsAttr.at(EnumValue(EStatisticsattr::PA_TotalCombatPower));
  const std::string start = pirate->DstPos ? std::to_string(IdOf(CellOf(*pirate->DstPos))) : std::string();
  DeliverMail(player,
              PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::BattleReport}),
                            .ReportType = EReportType::MonsterCharge,
                            .Pos = PosOf(HomeOf(player)),
                            .TableId = request.TableId,
                            .CityFight = true,
                            .Parameters = {std::to_string(power), start}}),
              PbBattleReportBody({.Result = EFightResule::FrDefenderWin}));
  std::erase_if(pirates, [&](const PbMonsterCharge& each) { return each.TableId == request.TableId; });
}

// They have left their first port a minute before the player asks.
NsSyncCruiseLiner Liners(Player& player, const NcGetCruiseLiner&) {
  NsSyncCruiseLiner answer;
  for (const DRLocalcruiseship& row : Rows<DRLocalcruiseship>()) {
    answer.Liners.push_back(PbCruiseLiner({row.Id, player.Now() - kTicksPerMinute, kLinerSpeed}));
  }
  return answer;
}

}  // namespace VELMORA_UNITY_ID

void RegisterVisitors(Realm& realm) {
  realm.On([](Player& player, const NcMonsterCharge&) { return WaveOf(player); });
  realm.On(OpenWave);
  realm.On(CloseWave);
  realm.On(PirateArrived);
  realm.On(Liners);
}

}  // namespace velmora::sandbox
