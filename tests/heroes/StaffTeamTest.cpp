#include "heroes/staff/StaffTeamFormController.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"

namespace velmora {
namespace {

class StaffTeamTest : public ScreenFixture {
 protected:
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

}  // namespace
}  // namespace velmora
