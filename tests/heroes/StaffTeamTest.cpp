#include "base/Enum.h"
#include "base/Format.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "heroes/HeroCardIds.h"
#include "heroes/staff/StaffTeamFormController.h"
#include "messages/Building.h"
#include "messages/Defense.h"
#include "models/city/DefenseModels.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/heroes/Staff.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Over cards whose ids are not their heroes', so that a hero's grade is read from his own card.
class StaffTeamTest : public hero_card_ids::Fixture {
 protected:
  static constexpr int kFleets = 4;

  static StaffTeamFormController& Form() {
    return *UIExtension::GetUIFormByTableId(UIFormId::StaffTeam)->ControllerAs<StaffTeamFormController>();
  }

  void CloseOperate() {
    m_Player.Tap("StaffHeroOperate/Close_Btn");
    m_Player.WaitClosed("StaffHeroOperate");
  }
};

// The tutorial's taps on a fleet: the fleet's first hero opens with the way ashore, the first hero to choose with the
// way aboard, and the last tap closes the fleet.
TEST_F(StaffTeamTest, TheGuidesTapsOpenTheFirstHeroesAndCloseTheFleet) {
  Open(UIFormId::StaffTeam, StaffTeamFormController::Sample());
  Form().OnGuideTouch("touch_StaffTeam_hero_03");
  m_Player.WaitOpen("StaffHeroOperate");
  m_Player.ExpectVisible("StaffHeroOperate/OutTeamButton");
  CloseOperate();
  for (const char* tap : {"touch_StaffTeam_hero_01", "touch_StaffTeam_hero_04"}) {
    Form().OnGuideTouch(tap);
    m_Player.WaitOpen("StaffHeroOperate");
    m_Player.ExpectVisible("StaffHeroOperate/InTeamButton");
    CloseOperate();
  }
  Form().OnGuideTouch("touch_StaffTeam_close");
  m_Player.WaitClosed("StaffTeam");
}

// A hero taken aboard a fleet whose places are all filled is refused, and the walls, once manned, say so in their own
// words; the places stay as they were.
TEST_F(StaffTeamTest, AHeroTakenAboardWhenEveryPlaceIsFilledIsRefused) {
  constexpr int kWalls = 3;
  std::vector<int> defenders;
  for (const auto& [id, hero] : Get<UserHeros>().HerosDict()) {
    if (std::ssize(defenders) < kWalls) defenders.push_back(id);
  }
  Get<UserDefenseHero>().On(Msg::NsDefenseHerosChanged({.Heroes = defenders, .HeroCapacity = kWalls}));
  const struct {
    StaffTeamParameters open;
    const char* info;
    const char* refusal;
  } cases[] = {
      {StaffTeamFormController::Sample(), "5/5", "That can't be done right now."},
      {{StaffTeamParameters::OperateType::Defense}, "3/3", "Every defender's place is taken."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.info);
    Open(UIFormId::StaffTeam, each.open);
    m_Player.ExpectText("StaffTeam/Info", each.info);
    Form().OnGuideTouch("touch_StaffTeam_hero_01");
    m_Player.WaitOpen("StaffHeroOperate");
    m_Player.Tap("StaffHeroOperate/InTeamButton");
    m_Player.ExpectText("Toast/Text", each.refusal);
    m_Player.ExpectText("StaffTeam/Info", each.info);
    UIExtension::CloseUIForm(UIFormId::StaffHeroOperate);
    UIExtension::CloseUIForm(UIFormId::StaffTeam);
    m_Player.WaitClosed("StaffTeam");
    m_Player.Advance(5.0f);
  }
}

// By grade the rarest heroes lead those to choose, after the five aboard and the shut place, in the list's order: Queen
// Ysolde and Zheng Lian, of the first grade, read from their own cards, ahead of Nessa Quill and Old Barnaby, the
// first of the list not aboard.
TEST_F(StaffTeamTest, ByGradeTheRarestLeadTheHeroesToChoose) {
  Open(UIFormId::StaffTeam, StaffTeamFormController::Sample());
  m_Player.Tap("StaffTeam/Sort");
  m_Player.Tap("StaffTeam/=By grade");
  m_Player.ExpectText("StaffTeam/Content/#7/HeroName_Text", "Queen Ysolde");
  m_Player.ExpectText("StaffTeam/Content/#8/HeroName_Text", "Zheng Lian");
}

// The staff room reads its fleets again when the shipyard rises, and not when another building does: the first
// fleet's new ship and the second fleet, shut since, of which the client has not yet been told.
TEST_F(StaffTeamTest, TheStaffRoomReadsItsFleetsAgainWhenTheShipyardRises) {
  using LevelUp = WorldEvents::EABuildingLevelUp;
  Open(UIFormId::StaffBuilding);
  m_Player.ExpectText("StaffBuilding/FleetNameText", "Petrel");
  Get<velmora::Staff>().GetTeam(0)->ChangeShip(2);
  Get<velmora::Staff>().TeamCount = 1;
  LevelUp::FireNow({.Type = EnumValue(Msg::EBuildingType::BtSmithy), .NewLevel = 2, .Immediate = true});
  m_Player.Advance(0.5f);
  m_Player.ExpectText("StaffBuilding/FleetNameText", "Petrel");
  LevelUp::FireNow({.Type = EnumValue(Msg::EBuildingType::BtShipBuilding), .NewLevel = 2, .Immediate = true});
  m_Player.ExpectText("StaffBuilding/FleetNameText", "Plenty");
  m_Player.Advance(1.0f);
  m_Player.Tap("StaffBuilding/FleetTab2");
  m_Player.ExpectText("Toast/Text", "Research *");
}

// A hero's card bears the number of the fleet he sails with: those of the fleet shown bear its own, one of another
// fleet among the heroes to choose bears that fleet's.
TEST_F(StaffTeamTest, EachHeroBearsTheNumberOfHisFleet) {
  const auto second = Get<velmora::Staff>().GetTeam(1);
  ASSERT_TRUE(second && !second->Heroes.empty());
  Open(UIFormId::StaffTeam, StaffTeamParameters{StaffTeamParameters::OperateType::StaffTeam, 0});
  const auto bears = [this](const std::string& place, int fleet) {
    SCOPED_TRACE(place);
    for (int number = 1; number <= kFleets; ++number) {
      const std::string tag = Format("{0}/Num{1}", place, number);
      if (number == fleet) {
        m_Player.ExpectVisible(tag);
      } else {
        m_Player.ExpectHidden(tag);
      }
    }
  };
  bears("StaffTeam/Content/#1", 1);
  const auto hero = TableMgr::GetDataRow<DRMainhero>(second->Heroes.front());
  ASSERT_TRUE(hero);
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(hero->Avatarid);
  ASSERT_TRUE(card);
  std::string cell;
  for (int index = 2; cell.empty() && m_Player.Find(Format("StaffTeam/Content/#{0}", index)); ++index) {
    const std::string each = Format("StaffTeam/Content/#{0}", index);
    const auto name = m_Player.Find(each + "/HeroName_Text");
    if (name && TextOf(name) == card->Name.ToString()) cell = each;
  }
  ASSERT_FALSE(cell.empty());
  // The list is taller than the screen: the tag is brought into view before it is read.
  m_Player.ScrollTo(cell + "/Num2");
  bears(cell, 2);
}

// Each of the four fleets opens under its own name; a fleet past the fourth has none of theirs to read.
TEST_F(StaffTeamTest, EachOfTheFourFleetsOpensUnderItsOwnName) {
  const char* names[] = {"First Fleet", "Second Fleet", "Third Fleet", "Fourth Fleet"};
  for (int fleet = 0; fleet <= std::ssize(names); ++fleet) {
    SCOPED_TRACE(fleet);
    Open(UIFormId::StaffTeam, StaffTeamParameters{StaffTeamParameters::OperateType::StaffTeam, fleet});
    if (fleet < std::ssize(names)) m_Player.ExpectText("StaffTeam/Title", names[fleet]);
    UIExtension::CloseUIForm(UIFormId::StaffTeam);
    m_Player.WaitClosed("StaffTeam");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
