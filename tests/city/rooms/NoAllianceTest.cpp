// A captain in no alliance has nobody to send soldiers or goods to: the reinforcement room and the transport office
// say so, and send nothing.
#include <gtest/gtest.h>

#include "models/league/League.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Support.h"
#include "ui/ids/world/Support.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using NoAllianceTest = ScreenFixture;

TEST_F(NoAllianceTest, TheRoomsOfAllianceHelpAskForAnAllianceFirst) {
  Get<League>().LeagueId = 0;
  struct Case {
    FormId Form;
    const char* Button;
    const char* Toast;
  };
  for (const auto& [form, button, toast] :
       {Case{UIFormId::ReinforeRoom, "ReinforeRoom/ReinforeButton", "Join an alliance to reinforce its members."},
        Case{UIFormId::TransportMain, "TransportMain/transportButton",
             "Join an alliance to send resources to its members."}}) {
    SCOPED_TRACE(button);
    Open(form);
    m_Player.Tap(button);
    m_Player.ExpectText("Toast/Text", toast);
    EXPECT_FALSE(IsOpen(UIFormId::TransportMembers));
    UIExtension::CloseAllUiFormWithOutMain();
    m_Player.Advance(3);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
