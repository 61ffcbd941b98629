// An exercise: a fleet that defends one of the player's territories drills against an opponent half its size. It
// always wins, and nobody is hurt.
#include "messages/Battle.h"
#include "messages/Manor.h"
#include "messages/Report.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kRounds = 2;
constexpr const char* kOpponentName = "MilitaryExerciseText1";  // A text key, which the client shows.

PbArmy ArmyOf(Player& player, const Voyage& fleet) {
  PbArmy army({.OwnerId = player.Id(), .OwnerName = player.Info.UserName, .StaffId = fleet.Staff});
  for (const int heroId : fleet.Heroes) {
    const auto hero = FindIf(player.Info.Heros, [&](const PbHero& held) { return held.TableId == heroId; });
    army.Heros.push_back(PbHero({.TableId = heroId, .Level = hero ? hero->Level : 1}));
  }
  for (const auto& [soldierId, count] : fleet.Fit) army.Soldiers.push_back(PbSoldier({soldierId, count}));
  return army;
}

// The opponent loses half of what is left in each round; the player's fleet loses nothing.
PbBattle Drill(Player& player, const Voyage& fleet, Cell cell) {
  PbBattle battle({.Intruder = ArmyOf(player, fleet), .Pos = PosOf(cell), .Result = EFightResule::FrIntruderWin});
  PbArmy& opponent = battle.Defender.Mutable();
  opponent.OwnerName = kOpponentName;
  // The opponent is the fleet's own shadow, led by the same captains, so that the replay shows who it stands for.
  opponent.Heros = battle.Intruder.OrDefault().Heros;
  if (!fleet.Heroes.empty()) opponent.HeadIconId = fleet.Heroes.front();
  std::map<int, int> left;
  for (const auto& [soldierId, count] : fleet.Fit) {
    left[soldierId] = std::max(count / 2, 1);
    opponent.Soldiers.push_back(PbSoldier({soldierId, left[soldierId]}));
  }
  for (int round = 0; round < kRounds; ++round) {
    PbRound& losses = battle.DefenderRounds.emplace_back();
    for (auto& [soldierId, count] : left) {
      const int lost = round + 1 == kRounds ? count : CeilToInt(static_cast<float>(count) / 2);
      count -= lost;
      losses.Soldiers.push_back(PbSoldier({soldierId, lost}));
    }
    battle.IntruderRounds.push_back(PbRound({.Attack = ToInt(fleet.Power())}));
  }
  return battle;
}

// The drill also goes to the mailbox, as an exercise won against the opponent named by its text key.
void FileReport(Player& player, const PbBattle& drill, Cell cell) {
  const PbArmy fleet = drill.Intruder.OrDefault();
  PbArmy opponent = drill.Defender.OrDefault();
  PbArmy opponentAfter = opponent;
  for (PbSoldier& soldier : opponentAfter.Soldiers) soldier.Health = 0;
  const PbBattleReportBody body(
      {.Result = EFightResule::FrIntruderWin,
       .AttackTeam =
           PbReportTeam({.TeamMaster = player.Id(), .Armies = {PbReportArmy({.Before = fleet, .After = fleet})}}),
       .DefendTeam = PbReportTeam({.Armies = {PbReportArmy({.Before = opponent, .After = opponentAfter})}})});
  DeliverMail(player,
              PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::BattleReport}),
                            .ReportType = EReportType::ArmyExerciseWin,
                            .Pos = PosOf(cell),
                            .Parameters = {"0", kOpponentName}}),
              body);
}

NsLigeanceArmyExercise Exercise(Player& player, const NcLigeanceArmyExercise& request) {
  const Cell cell = CellOf(request.GridId);
  Require(
      static_cast<bool>(FindIf(player.Info.Manors, [&](const PbManor& manor) { return CellOf(*manor.Pos) == cell; })),
      "That is not the player's territory.", ErrorCode::ErrInvalidOperation);
  const auto worker = WorkerAt(player.GetRealm(), cell);
  Require(worker && &worker->Owner == &player && worker->Fleet.Command == EMarchCommand::Defend &&
              worker->Fleet.Staff == request.StaffId,
          "No fleet of the player defends it.", ErrorCode::ErrInvalidOperation);
  const PbBattle drill = Drill(player, worker->Fleet, cell);
  FileReport(player, drill, cell);
  return NsLigeanceArmyExercise({.Result = EFightResule::FrIntruderWin, .GridPos = PosOf(cell), .BattlePb = drill});
}

}  // namespace VELMORA_UNITY_ID

void RegisterExercise(Realm& realm) { realm.On(Exercise); }

}  // namespace velmora::sandbox
