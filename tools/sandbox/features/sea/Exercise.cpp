// An exercise: a fleet that defends one of the player's territories drills against an opponent half its size. It
// always wins, and nobody of the fleet is hurt.
#include "messages/Battle.h"
#include "messages/Manor.h"
#include "messages/Report.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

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

// The opponent: the fleet's own shadow of half its number, led by the same captains, so that the replay shows who it
// stands for.
PbArmy OpponentOf(const PbArmy& fleet) {
  PbArmy opponent({.Heros = fleet.Heros, .OwnerName = kOpponentName});
  if (!fleet.Heros.empty()) opponent.HeadIconId = fleet.Heros.front().TableId;
  for (const PbSoldier& soldier : fleet.Soldiers)
    opponent.Soldiers.push_back(PbSoldier({soldier.TableId, std::max(soldier.Health / 2, 1)}));
  return opponent;
}

// The drill goes to the mailbox, as an exercise won against the opponent named by its text key, and is replayed as
// that report tells it: the replay of the report is the fight that was fought. The opponent is sunk to the last man
// and the player's fleet loses nothing.
PbBattle FileDrill(Player& player, const Voyage& fleet, Cell cell) {
  const PbArmy army = ArmyOf(player, fleet);
  const PbArmy opponent = OpponentOf(army);
  PbArmy opponentAfter = opponent;
  for (PbSoldier& soldier : opponentAfter.Soldiers) soldier.Health = 0;
  const PbBattleReportBody body(
      {.Result = EFightResule::FrIntruderWin,
       .AttackTeam =
           PbReportTeam({.TeamMaster = player.Id(), .Armies = {PbReportArmy({.Before = army, .After = army})}}),
       .DefendTeam = PbReportTeam({.Armies = {PbReportArmy({.Before = opponent, .After = opponentAfter})}})});
  DeliverMail(player,
              PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::BattleReport}),
                            .ReportType = EReportType::ArmyExerciseWin,
                            .Pos = PosOf(cell),
                            .Parameters = {"0", kOpponentName}}),
              body);
  PbBattle drill = ReportBattle(body);
  drill.Pos = PosOf(cell);
  return drill;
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
  const PbBattle drill = FileDrill(player, worker->Fleet, cell);
  return NsLigeanceArmyExercise({.Result = EFightResule::FrIntruderWin, .GridPos = PosOf(cell), .BattlePb = drill});
}

}  // namespace VELMORA_UNITY_ID

void RegisterExercise(Realm& realm) { realm.On(Exercise); }

}  // namespace velmora::sandbox
