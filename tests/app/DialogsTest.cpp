/*
 * Opens two dialogs in a running client and checks what they show, when they accept a tap and what
 * they answer. Both report through Recorder, which stores the answer in m_Answer, so a test can
 * tell which button's callback ran and with what. The constructor waits until the main form is
 * open and the loading form gone, since a tap before that could miss the dialog.
 */
#include <gtest/gtest.h>

#include "core/framework/AssetUtility.h"
#include "core/framework/BaseComponent.h"
#include "core/framework/GameCore.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/DialogFormController.h"
#include "ui/dialogs/InputMessageFormController.h"
#include "ui/ids/ui/Dialogs.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class DialogsTest : public testing::Test, public Trackable {
 protected:
  DialogsTest() {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
  }

  // The delegate is bound to the fixture, which is why the class is Trackable.
  Delegate<void(const std::string&)> Recorder() {
    return {this, [this](const std::string& answer) { m_Answer = answer; }};
  }

  drive::GameClient m_Client;
  // Holds on to m_Client, so it has to be declared after it.
  drive::Player m_Player{m_Client};
  std::string m_Answer;
};

TEST_F(DialogsTest, TheInputBoxHoldsToItsLimitAndItsCoolDown) {
  // The last two arguments are the cool-down in seconds and the most characters the box takes.
  UIExtension::OpenUIForm(UIFormId::InputMessage, InputMessageOpenParam{"Notice", "", Recorder(), 30, 5});
  m_Player.WaitOpen("InputMessage");
  m_Player.ExpectText("InputMessage/Title", "Notice");
  m_Player.Type("InputMessage/InputField", "Ahoy there");
  // "Ahoy there" has ten characters and the box keeps the first five, hence 5/5.
  m_Player.ExpectText("InputMessage/CharLength", "5/5");
  // The cool-down of 30 seconds is still running, so the tap must not deliver the text.
  m_Player.TapOver("InputMessage/BtnOK");
  EXPECT_EQ(m_Answer, "");

  // One second more than the cool-down, after which the same button works.
  m_Player.Advance(31);
  m_Player.Type("InputMessage/InputField", "Aye");
  m_Player.Tap("InputMessage/BtnOK");
  m_Player.WaitClosed("InputMessage");
  EXPECT_EQ(m_Answer, "Aye");

  // A tap outside the box closes it and answers nothing.
  UIExtension::OpenUIForm(UIFormId::InputMessage, InputMessageOpenParam{"Notice", "", Recorder(), 0, 5});
  m_Player.WaitOpen("InputMessage");
  m_Player.TapAt({5, 5});
  m_Player.WaitClosed("InputMessage");
  // Still the answer from the first box; a callback from the second would have replaced it.
  EXPECT_EQ(m_Answer, "Aye");
}

TEST_F(DialogsTest, TheGeneralDialogPausesTheGameUntilItIsAnswered) {
  // CancelText is left out on purpose of the label check below, and UserData is what the cancel
  // callback is expected to hand back.
  const DialogParams question{.Mode = 2,
                              .Title = "Squall",
                              .Message = "Reef the topsails?",
                              .PauseGame = true,
                              .ConfirmText = "Reef them",
                              .OnClickCancel = Recorder(),
                              .UserData = "no"};
  // Opened by its asset and group rather than by a form id, with the parameters passed as the user
  // data.
  HotfixMain::UI().OpenUIForm(AssetUtility::GetUIFormAsset("Dialog"), UIConstant::UIGroup::Hint, 0, false, question);
  m_Player.WaitOpen("Dialog");
  m_Player.ExpectText("Dialog/Title", "Squall");
  m_Player.ExpectText("Dialog/Message", "Reef the topsails?");
  m_Player.ExpectHidden("Dialog/Other");
  // A button's own words, else the usual ones.
  const auto label = [this](const std::string& element) {
    return m_Player.Find(element)->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(label("Dialog/ConfirmLabel"), "Reef them");
  EXPECT_EQ(label("Dialog/CancelLabel"), "Cancel");
  // Checked on both sides of the tap: the pause must hold while the question stands and end with
  // the answer.
  EXPECT_TRUE(GameCore::Base().IsGamePaused());
  m_Player.Tap("Dialog/Cancel");
  EXPECT_EQ(m_Answer, "no");
  EXPECT_FALSE(GameCore::Base().IsGamePaused());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
