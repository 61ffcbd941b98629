#include "data/rows/DRSubship.h"
#include "messages/Hero.h"
#include "sandbox/features/Fleets.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using FleetsTest = SandboxTest;

// A hero named for a team leaves the other team in port that he was in; one whose team is at sea stays with it, and
// a team at sea cannot be changed.
TEST_F(FleetsTest, AHeroChangesTeamsOnlyInPort) {
  TestClient& client = LogInVeteran();
  auto& teams = client.Self().State<Fleets>().Teams;
  ASSERT_FALSE(teams[0].Heroes.empty());
  ASSERT_FALSE(teams[1].Heroes.empty());
  const int hero = teams[1].Heroes.front();
  const auto update = [&](int team, std::vector<int32_t> heroes) {
    client.Inbox.clear();
    client.Send(NcUpdateStaff({.TeamId = team, .Team = PbStaffTeam({.Heroes = std::move(heroes)})}));
  };

  update(0, {teams[0].Heroes.front(), hero});
  EXPECT_TRUE(Contains(teams[0].Heroes, hero));
  EXPECT_FALSE(Contains(teams[1].Heroes, hero));

  teams[0].Locked = true;
  update(1, {hero});
  EXPECT_EQ(client.Take<NsError>().ErrCode, EnumValue(ErrorCode::ErrHeroOnMarch));
  update(0, {hero});
  EXPECT_EQ(client.Take<NsError>().ErrCode, EnumValue(ErrorCode::ErrStaffTeamOnMarch));
  EXPECT_TRUE(Contains(teams[0].Heroes, hero));
}

// A ship sails with one team at a time, and leaves the one that had her only while it is in port; one that the
// captain has not got is refused, and one for sale costs its price once.
TEST_F(FleetsTest, AShipSailsWithOneTeamAndIsBoughtForItsPrice) {
  TestClient& newcomer = LogInNewcomer();
  Fleets& fleets = newcomer.Self().State<Fleets>();
  ASSERT_EQ(fleets.Ships.size(), 1u);
  const DRSubship& ship = Row<DRSubship>(3);
  const auto money = EMoneyType{ship.Getpara[0]};
  EXPECT_NO_THROW(newcomer.Ask<NsError>(NcEquipShip({.Team = 0, .ShipId = ship.Id})));

  TheRealm().RunCommand("money", {std::string(EnumName(money)), std::to_string(ship.Getpara[1])});
  EXPECT_EQ(newcomer.Ask<NsGetShip>(NcGetShip({.ShipId = ship.Id})).ShipId, ship.Id);
  EXPECT_EQ(MoneyOf(newcomer.Self(), money), 0);
  TheRealm().RunCommand("money", {std::string(EnumName(money)), std::to_string(ship.Getpara[1])});
  EXPECT_NO_THROW(newcomer.Ask<NsError>(NcGetShip({.ShipId = ship.Id})));
  EXPECT_EQ(MoneyOf(newcomer.Self(), money), ship.Getpara[1]);

  TestClient& veteran = LogInVeteran("veteran");
  auto& teams = veteran.Self().State<Fleets>().Teams;
  const int moved = teams[1].ShipId;
  ASSERT_GT(moved, 0);
  veteran.Ask<NsEquipShip>(NcEquipShip({.Team = 0, .ShipId = moved}));
  EXPECT_EQ(teams[0].ShipId, moved);
  EXPECT_EQ(teams[1].ShipId, 0);

  // While her team is at sea in her she stays with it, whichever team in port asks for her.
  teams[0].Locked = true;
  EXPECT_EQ(veteran.Ask<NsError>(NcEquipShip({.Team = 1, .ShipId = moved})).ErrCode,
            EnumValue(ErrorCode::ErrStaffTeamOnMarch));
  EXPECT_EQ(teams[0].ShipId, moved);
  EXPECT_EQ(teams[1].ShipId, 0);
}

// A fitted ship's bonuses are the account's while it sails with a team, and leave with it when another ship takes its
// place or it moves to another team; the client is told each figure that changes.
TEST_F(FleetsTest, AFittedShipsBonusesAreTheAccountsWhileItIsFitted) {
  using enum EPlayerAttr;
  struct Case {
    const char* What;
    int Team;
    int Ship;
    std::map<EPlayerAttr, int> Change;
  };
  // The veteran's first four teams sail ships 1 to 4: the first adds 30 to the march speed, the second 80 to the
  // gathering of food and of wood.
  const Case cases[] = {
      {"a faster ship in place of the first", 0, 7, {{PA_MarchSpeedUp, 70}}},
      {"the second team's ship, which leaves it with none", 0, 2, {{PA_MarchSpeedUp, -30}}},
      {"a ship of three bonuses",
       0,
       5,
       {{PA_MarchSpeedUp, -30}, {PA_DamageAddition, 50}, {PA_DamageReduce, 50}, {PA_MaxArmySoldierCount, 500}}},
      {"the first team's own ship again", 0, 1, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    TestClient& client = LogInVeteran(each.What);
    const auto& teams = client.Self().State<Fleets>().Teams;
    for (int team = 0; team < 4; ++team) ASSERT_EQ(teams[team].ShipId, team + 1);
    std::vector<int32_t> seen = client.Self().Info.UserAttr;
    const std::vector<int32_t> before = seen;
    client.Inbox.clear();
    client.Ask<NsEquipShip>(NcEquipShip({.Team = each.Team, .ShipId = each.Ship}));
    for (const Ref<Packet>& message : client.Inbox) {
      if (const auto sync = message.As<NsSyncUserAttr>()) {
        for (const PbUserAttr& attr : sync->Attrs) seen.at(attr.Type) = attr.Num;
      }
    }
    for (const EPlayerAttr attr : EnumValues<EPlayerAttr>()) {
      const auto change = each.Change.find(attr);
      const int expected = before[EnumValue(attr)] + (change == each.Change.end() ? 0 : change->second);
      EXPECT_EQ(AttrOf(client.Self(), attr), expected) << EnumName(attr);
      EXPECT_EQ(seen[EnumValue(attr)], expected) << EnumName(attr) << " as the client was told";
    }
  }
}

// A new captain's first ship counts from his first login, and an account saved before its ships' bonuses were counted
// gains them at its next one, once.
TEST_F(FleetsTest, TheFirstShipCountsFromTheFirstLoginAndAnOldAccountGainsItsShipsOnce) {
  TestClient& newcomer = LogInNewcomer();
  const int petrel = Row<DRSubship>(1).attributeValue.at(0).UpgradeValue;
  // He has no other bonus to his speed.
  const int speed = AttrOf(newcomer.Self(), EPlayerAttr::PA_MarchSpeedUp);
  EXPECT_EQ(speed, petrel);
  const int64_t id = newcomer.Self().Id();
  newcomer.Self().Info.UserAttr[EnumValue(EPlayerAttr::PA_MarchSpeedUp)] -= petrel;
  newcomer.Self().State<Fleets>().Granted.clear();
  Restart();
  LogInNewcomer();
  LogInNewcomer();
  EXPECT_EQ(AttrOf(*TheRealm().FindPlayer(id), EPlayerAttr::PA_MarchSpeedUp), speed);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
