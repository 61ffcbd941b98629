#include "engine/ui/Image.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

using DrawTest = ScreenFixture;

// A single round's reveal offers another for the token that the bar counts, drawn as the bar draws it.
TEST_F(DrawTest, ARoundAtTheAdmiralsTableOffersAnotherForTheBarsToken) {
  Server("item 100025 -9999");
  Server("item 100025 7");
  m_Player.Tap("SLGMain/BtnLuckDraw");
  m_Player.WaitOpen("LuckDrawMain");
  m_Player.ExpectText("LuckDrawMain/Content/#2/LabName", "The Admiral's Table");
  m_Player.Tap("LuckDrawMain/Content/#2/ItemButton");
  m_Player.WaitOpen("LuckDraw");
  m_Player.ExpectText("LuckDraw/LabProp", "7");
  const auto barToken = m_Player.Find("LuckDraw/PropOwnIcon")->GetComponent<Image>()->GetSprite();

  m_Player.Tap("LuckDraw/BtnOnce");
  m_Player.WaitOpen("LuckDrawShowtime");
  m_Player.Advance(2);
  m_Player.Drag({300, 900}, {800, 1100});
  m_Player.Advance(4);
  m_Player.WaitOpen("HeroGet");
  Shot("draw-again");
  m_Player.ExpectText("HeroGet/BtnContinueCall", "Draw again 1/7");
  ASSERT_TRUE(barToken);
  EXPECT_EQ(m_Player.Find("HeroGet/BtnContinueCall/Row/#1")->GetComponent<Image>()->GetSprite(), barToken);
}

}  // namespace
}  // namespace velmora
