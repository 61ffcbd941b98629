// A whole replay of the longest battle of the sample world: every soldier kind on both sides and a skill each round.
#include <cstdio>
#include <vector>

#include "ClientFrames.h"
#include "Timing.h"
#include "drive/Elements.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "messages/Battle.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "models/world/ReplayBattleParam.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Replay.h"

namespace {

using namespace velmora;
constexpr int kRounds = 12;
constexpr int kSoldierKinds[] = {101, 201, 301, 401};
constexpr float kFrameSeconds = drive::Player::kFrameSeconds;
// Ends the loop in main even if the settlement never shows.
constexpr int kMostFrames = 20'000;

// Builds the battle in memory, with the player as intruder. It reads the player's id from
// UserInfo, so main calls it only once the client is in the main screen.
ReplayBattleParam LongestBattle() {
  Msg::PbBattle battle({.Defender = Msg::PbArmy({.HeadIconId = 1, .IsMonster = true}),
                        .Intruder = Msg::PbArmy({.OwnerId = ModelManager::Get<UserInfo>().UserId,
                                                 .Heros = {Msg::PbHero({.TableId = 1})},
                                                 .OwnerName = "Marlow"}),
                        .Result = Msg::EFightResule::FrIntruderWin});
  // Four kinds at 5000 each make the 20000 given as TotalNum below.
  for (const int kind : kSoldierKinds)
    battle.Intruder->Soldiers.push_back(Msg::PbSoldier({.TableId = kind, .Health = 5000}));
  for (int round = 0; round < kRounds; ++round) {
    Msg::PbRound monster;
    Msg::PbRound fleet({.Skill = Msg::PbSkill({.TableId = 1, .HeroTableId = 1})});
    // The monster's soldiers carry the numbers 1 to 4 as TableId, where the fleet's carry their
    // kinds.
    for (int group = 1; group <= 4; ++group)
      monster.Soldiers.push_back(Msg::PbSoldier({.TableId = group, .Health = 1}));
    for (const int kind : kSoldierKinds) fleet.Soldiers.push_back(Msg::PbSoldier({.TableId = kind, .Health = 100}));
    // Both sides gain one entry per pass, so the two lists stay equally long, with 12 rounds each.
    battle.DefenderRounds.push_back(monster);
    battle.IntruderRounds.push_back(fleet);
  }
  return {.BattlePb = MakeRef<const Msg::PbBattle>(battle), .TotalNum = 20000};
}

}  // namespace

int main() {
  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  UIExtension::OpenUIForm(UIFormId::ReplayBattle, LongestBattle());
  player.WaitOpen("ReplayBattle");
  std::vector<double> frames;
  // Looked up once, after the form has opened. The loop tests the handle before asking whether it
  // is visible, so a failed lookup means running to the frame limit.
  const auto settlement = player.Find("ReplayBattle/SettlementBattle");
  // The sandbox keeps pace, since a replay outlasts the connection's patience, but only the client's own work counts.
  for (int frame = 0; frame < kMostFrames && !(settlement && drive::IsVisible(*settlement)); ++frame) {
    player.Advance(kFrameSeconds);
    AddClientFrames(frames, client);
  }
  // The slowest hundredth is left out: of 2000 frames, index 1980 is read and 19 lie above it.
  std::printf("replay_frame_ms %.2f\n", Percentile99(frames));
}
