// The ships that the client sails by itself: pirates, who do no harm here, and liners.
#include "data/rows/DRLocalcruiseship.h"
#include "data/rows/DRPirateattack.h"
#include "messages/CruiseLiner.h"
#include "messages/MonsterCharge.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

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

void PirateArrived(Player& player, const NcMonsterChargeArriver& request) {
  std::erase_if(WaveOf(player).Monsters,
                [&](const PbMonsterCharge& pirate) { return pirate.TableId == request.TableId; });
}

// They have left their first port a minute before the player asks.
NsSyncCruiseLiner Liners(Player& player, const NcGetCruiseLiner&) {
  NsSyncCruiseLiner answer;
  for (const DRLocalcruiseship& row : Rows<DRLocalcruiseship>()) {
    answer.Liners.push_back(PbCruiseLiner({row.Id, player.Now() - kTicksPerMinute, kLinerSpeed}));
  }
  return answer;
}

}  // namespace

void RegisterVisitors(Realm& realm) {
  realm.On([](Player& player, const NcMonsterCharge&) { return WaveOf(player); });
  realm.On(OpenWave);
  realm.On(CloseWave);
  realm.On(PirateArrived);
  realm.On(Liners);
}

}  // namespace velmora::sandbox
