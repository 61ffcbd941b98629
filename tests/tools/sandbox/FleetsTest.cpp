#include "data/rows/DRSubship.h"
#include "messages/Hero.h"
#include "sandbox/features/Fleets.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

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

// A ship sails with one team at a time; one that the captain has not got is refused, and one for sale costs its
// price once.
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
}

}  // namespace
}  // namespace velmora::sandbox
