#include "heroes/heroes/GuideHeroGetFormController.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

class GuideHeroGetTest : public ScreenFixture {
 protected:
  static GuideHeroGetFormController& Form() {
    return dynamic_cast<GuideHeroGetFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::GuideHeroGet)->Controller());
  }
};

TEST_F(GuideHeroGetTest, ConfirmingShowsTheSecondHeroAndCloseTakesItAwayWithoutARequest) {
  CountSent("any");
  Open(UIFormId::GuideHeroGet, GuideHeroGetParam{23});
  m_Player.ExpectText("GuideHeroGet/HeroName", "Rook Tallow");
  Form().OnGuideTouch("touch_HeroGet_confirm");
  m_Player.Advance(1);
  m_Player.ExpectText("GuideHeroGet/HeroName", "Lark Ashby");
  Shot("guide-hero-get");
  Form().OnGuideTouch("touch_HeroGet_close");
  m_Player.WaitClosed("GuideHeroGet");
  // Opened with nothing, as the staged scene does, it shows the first hero.
  Open(UIFormId::GuideHeroGet);
  m_Player.ExpectText("GuideHeroGet/HeroName", "Rook Tallow");
  m_Player.Tap("GuideHeroGet/BtnOk");
  m_Player.WaitClosed("GuideHeroGet");
  EXPECT_EQ(CountSent("any"), 0);
}

}  // namespace
}  // namespace velmora
