// A harbour building's figure bustles (its Work pose) while the building has something to do, and stands at rest
// (Idle) once it has none: the staff room while a post and a hero to fill it are free, the defence room while the
// walls have room for another hero, the college while a research is under way, a dungeon's gate while a voyage of its
// own was left unfinished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/harbour/BuildingEntryBase.h"
#include "city/harbour/BuildingEntryGameObject.h"
#include "city/harbour/BuildingEntryMgr.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "engine/render/Figure.h"
#include "messages/College.h"
#include "messages/Defense.h"
#include "messages/Hero.h"
#include "models/city/DefenseModels.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/pve/PveModel.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kResearch = 101;

class BuildingWorkTest : public ScreenFixture {
 protected:
  // After the frame in which the building hears of the change.
  std::string PoseOf(BuildingID id) {
    m_Player.Advance(2 * drive::Player::kFrameSeconds);
    const auto entry = BuildingEntryMgr::FindEntry(id);
    if (!entry || !entry->GetObj().GO) return "(no view)";
    const auto figure = entry->GetObj().GO->GetComponentInChildren<Figure>();
    return figure ? figure->PoseName() : "(no figure)";
  }

  static int HeroCount() { return static_cast<int>(Get<UserHeros>().HerosDict().size()); }

  // The first `count` of the player's own heroes.
  static std::vector<int> Heroes(int count) {
    std::vector<int> heroes;
    for (const auto& [id, hero] : Get<UserHeros>().HerosDict()) {
      if (std::ssize(heroes) == count) break;
      heroes.push_back(id);
    }
    return heroes;
  }

  // `count` heroes spread over the teams, the first teams filled first.
  void Staff(int teams, int capacity, int count) {
    Msg::NsSyncStaff sync({.TeamCount = teams, .TeamCapacity = capacity});
    const std::vector<int> heroes = Heroes(count);
    for (int team = 0; team < teams; ++team) {
      Msg::PbStaffTeam& members = sync.Teams.emplace_back();
      for (int post = team * capacity; post < (team + 1) * capacity && post < count; ++post)
        members.Heroes.push_back(heroes.at(post));
    }
    Get<velmora::Staff>().On(sync);
  }

  void Walls(int capacity, int count) {
    Get<UserDefenseHero>().On(Msg::NsDefenseHerosChanged({.Heroes = Heroes(count), .HeroCapacity = capacity}));
  }

  // Half a second more than that, so that the whole seconds left stay so over the frames that follow.
  void Research(int secondsLeft) {
    const int64_t end = ClientCoreTimeHelper::ClientTicks() + ClientCoreTimeHelper::ToTicks(secondsLeft) +
                        ClientCoreTimeHelper::TicksPerSecond / 2;
    const Msg::TechnologyInQueue research({.TechnologyId = kResearch, .TotalTime = 60, .EndTimeStamp = end});
    Get<CollegeTech>().On(Msg::NsTechnologyInQueue({.TechnologyList = {research}}));
  }
};

TEST_F(BuildingWorkTest, TheStaffRoomBustlesWhileAPostAndAHeroToFillItAreFree) {
  const int heroes = HeroCount();
  ASSERT_GE(heroes, 9) << "the cases need more heroes than eight posts";
  struct Case {
    int Teams, Capacity, Placed;
    const char* Pose;
  };
  const Case cases[] = {
      {2, 3, 5, "Work"},            // one post of six free
      {2, 3, 6, "Idle"},            // every post taken
      {4, 2, 7, "Work"},            // more teams than posts to a team: the last team's second post free
      {4, 2, 8, "Idle"},            // and every post of the four teams taken
      {4, 10, heroes - 1, "Work"},  // posts to spare, and one hero left
      {4, 10, heroes, "Idle"},      // posts to spare, and every hero placed
  };
  for (const Case& c : cases) {
    Staff(c.Teams, c.Capacity, c.Placed);
    EXPECT_EQ(PoseOf(BuildingID::ID_SlgStaffBuilding), c.Pose)
        << c.Placed << " heroes in " << c.Teams << " teams of " << c.Capacity;
  }
}

// The walls bustle while they have room for a hero and a hero is left to man it.
TEST_F(BuildingWorkTest, TheDefenceRoomBustlesWhileTheWallsHaveRoomForAHero) {
  const int heroes = HeroCount();
  ASSERT_GT(heroes, 4);
  struct Case {
    int Capacity, Manning;
    const char* Pose;
  };
  const Case cases[] = {
      {4, 3, "Work"},                    // a place on the walls free
      {4, 4, "Idle"},                    // the walls full
      {0, 0, "Idle"},                    // no walls to man
      {heroes + 5, heroes - 1, "Work"},  // places to spare, and one hero left
      {heroes + 5, heroes, "Idle"},      // places to spare, and every hero on the walls
  };
  for (const Case& c : cases) {
    Walls(c.Capacity, c.Manning);
    EXPECT_EQ(PoseOf(BuildingID::ID_Slg_Defense), c.Pose) << c.Manning << " heroes on walls for " << c.Capacity;
  }
}

TEST_F(BuildingWorkTest, TheCollegeBustlesWhileAWholeSecondOfItsResearchIsLeft) {
  Research(60);
  EXPECT_EQ(PoseOf(BuildingID::ID_Slg_CityHall), "Work");
  Research(1);
  EXPECT_EQ(PoseOf(BuildingID::ID_Slg_CityHall), "Work");
  Research(0);  // under a second
  EXPECT_EQ(PoseOf(BuildingID::ID_Slg_CityHall), "Idle");
}

// A dungeon's gate bustles while a voyage of its own dungeon was left unfinished: the fourth gate's dungeon, 1033002
// of citybasics.txt, and not the dungeon that opens a gate (none opens the fourth).
TEST_F(BuildingWorkTest, ADungeonsGateBustlesWhileAVoyageOfItsOwnWasLeftUnfinished) {
  EXPECT_EQ(PoseOf(BuildingID::ID_Pve_4), "Idle");
  Get<PveModel>().RunSuspended(1033002);
  EXPECT_EQ(PoseOf(BuildingID::ID_Pve_4), "Work");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
