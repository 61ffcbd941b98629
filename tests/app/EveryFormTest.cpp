// Opens every form over the veteran's city. With VELMORA_SHOTS=<folder> it also leaves a screenshot of each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/support/FormSamples.h"
#include "base/Format.h"
#include "base/Scope.h"
#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/NetworkChannel.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"

namespace velmora {
namespace {

constexpr float kSettleSeconds = 0.8f;

using testing::IsEmpty;

class EveryFormTest : public testing::TestWithParam<Vector2Int> {
 protected:
  void SetUp() override {
    ErrorCodeManager::OnOpen().Add(&m_Listening, [this](const std::string& text) { m_Toasts.push_back(text); });
  }

  // A toast is the server's refusal or the form's own complaint: either way the sample or the form is wrong, and the
  // player would see it.
  std::vector<std::string> TakeToasts() { return std::exchange(m_Toasts, {}); }

  Ref<UIForm> Open(UIFormId id) {
    const auto serialId = UIExtension::OpenUIForm(id, SampleFor(id));
    m_Player.Advance(kSettleSeconds);
    EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on opening.";
    return serialId ? HotfixMain::UI().GetUIForm(*serialId) : nullptr;
  }

  void Close(UIForm& form) {
    HotfixMain::UI().CloseUIForm(form, ParamDontTrigerGuide());
    m_Player.Advance(kSettleSeconds);
    EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on closing.";
  }

  static void InspectControls(const UIForm& form) {
    EXPECT_THAT(drive::ControlsOffScreen(*form.Object()), IsEmpty()) << "Controls off the screen.";
  }

  static void InspectTexts(const UIForm& form) {
    for (const auto& text : form.Object()->GetComponentsInChildren<Text>()) {
      if (!drive::IsVisible(text->Object())) continue;
      const std::string where = text->Object().Path() + ": " + text->GetText();
      EXPECT_EQ(text->GetText().find("<NoKey>"), std::string::npos) << where;
      EXPECT_FALSE(text->Layout().Overflows()) << where;
    }
  }

  void Shoot(UIFormId id) {
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
      m_Client.SaveScreenshot(std::filesystem::path(folder) /
                              Format("{0}-{1}x{2}.png", id, GetParam().x, GetParam().y));
    }
  }

  void Check(UIFormId id) {
    const Ref<UIForm> form = Open(id);
    ASSERT_TRUE(form);
    InspectTexts(*form);
    InspectControls(*form);
    Shoot(id);
    Close(*form);

    ASSERT_EQ(Open(id), form) << "The second opening should come from the pool.";
    InspectTexts(*form);
    Close(*form);

    // Whatever it had subscribed to goes with the controller.
    const Handle<UIFormController> controller = &form->Controller();
    HotfixMain::UI().InstancePool().ReleaseAllUnused();
    EXPECT_FALSE(controller);
  }

  Scope m_Listening;
  std::vector<std::string> m_Toasts;
  drive::ErrorWatch m_Errors;
  drive::GameClient m_Client{{.Start = {.ScreenSize = GetParam()}}};
  drive::Player m_Player{m_Client};
};

TEST_P(EveryFormTest, OpensReadsWellAndReopens) {
  m_Player.WaitOpen("SLGMain", 30);
  m_Player.WaitClosed("Loading", 30);
  ReceiveSampleMail(m_Client, m_Player);
  SendSampleReinforcement(m_Client, m_Player);
  m_Player.Advance(kSettleSeconds);
  EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on reading the mail.";
  InspectTexts(*UIExtension::GetUIFormByTableId(UIFormId::SLGMain));

  for (const UIFormId id : SampleForms()) {
    SCOPED_TRACE(EnumName(id));
    Check(id);
    EXPECT_NO_THROW(m_Errors.Check());
  }
}

// The wait sign closes itself at the next heartbeat, so the check above cannot count on it staying open: it is looked
// at here between two heartbeats. The first closing tells when one has just come.
TEST_P(EveryFormTest, WaitSignReadsWellAndGoesAtTheHeartbeat) {
  constexpr float kMostSecondsToHeartbeat = NetworkChannel::DefaultHeartBeatInterval + 1;
  m_Player.WaitOpen("SLGMain", 30);
  m_Player.WaitClosed("Loading", 30);

  UIExtension::OpenUIForm(UIFormId::WaitImage);
  m_Player.WaitOpen("WaitImage");
  m_Player.WaitClosed("WaitImage", kMostSecondsToHeartbeat);
  m_Player.Advance(kSettleSeconds);

  const Ref<UIForm> form = Open(UIFormId::WaitImage);
  ASSERT_TRUE(form);
  InspectTexts(*form);
  Shoot(UIFormId::WaitImage);
  m_Player.WaitClosed("WaitImage", kMostSecondsToHeartbeat);
  m_Player.Advance(kSettleSeconds);

  ASSERT_EQ(Open(UIFormId::WaitImage), form) << "The second opening should come from the pool.";
  m_Player.WaitClosed("WaitImage", kMostSecondsToHeartbeat);
  m_Player.Advance(kSettleSeconds);
  EXPECT_NO_THROW(m_Errors.Check());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryFormTest,
                         testing::Values(Vector2Int(1080, 1920), Vector2Int(1080, 2400), Vector2Int(1536, 2048),
                                         Vector2Int(1600, 1000)));

}  // namespace
}  // namespace velmora
