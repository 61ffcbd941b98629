#include <string>

#include "base/DateTime.h"
#include "base/Strings.h"
#include "data/rows/DRPub.h"
#include "economy/draw/LuckDrawShowtimeFormController.h"
#include "engine/ui/Image.h"
#include "messages/Player.h"
#include "models/player/UserCurrency.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/economy/Draw.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// Ten rounds at the Admiral's Table with seven of its tokens pay for the three missing at its own 200 diamonds each
// (pub.txt), and not at the first pub's 100.
TEST_F(DrawTest, TenRoundsAtTheAdmiralsTablePayTheMissingTokensAtItsOwnPrice) {
  Server("item 100025 -9999");
  Server("item 100025 7");
  Server("money MtDiamond 1000");
  m_Player.Tap("SLGMain/BtnLuckDraw");
  m_Player.WaitOpen("LuckDrawMain");
  m_Player.Tap("LuckDrawMain/Content/#2/ItemButton");
  m_Player.WaitOpen("LuckDraw");
  m_Player.Tap("LuckDraw/BtnTen");
  m_Player.ExpectText("LuckDraw/LabPayMoney", "×600");
  m_Player.Tap("LuckDraw/BtnConfirm");
  m_Player.WaitOpen("LuckDrawShowtime");
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond), 400);
}

// The reveal's glow turns gold for a rare captain and to the many colours for the rarest, and stays blue for the
// common ones: a stage for each rarity above the best one dealt.
TEST_F(DrawTest, TheRevealGlowsAsFarAsTheBestCaptainDealt) {
  struct Case {
    int Hero;
    bool Gold;
    bool Colours;
  };
  // Captains 1, 11 and 16 of avatarcards.txt are of rarity 3, 2 and 1.
  for (const auto& [hero, gold, colours] : std::vector<Case>{{1, false, false}, {11, true, false}, {16, true, true}}) {
    Open(UIFormId::LuckDrawShowtime, LuckDrawShowtimeFormController::Parameters{LuckDrawReward::FromHero(hero)});
    m_Player.Advance(2);
    m_Player.Drag({300, 900}, {800, 1100});
    bool sawGold = false;
    bool sawColours = false;
    const auto shown = [&](const char* effect) {
      const auto object = m_Player.Find(std::string("LuckDrawShowtime/") + effect);
      return object && object->ActiveInHierarchy();
    };
    for (int frame = 0; frame < 100 && IsOpen(UIFormId::LuckDrawShowtime); ++frame) {
      sawGold = sawGold || shown("EFF_chouka_shu_huang");
      sawColours = sawColours || shown("EFF_chouka_shu_caise");
      m_Player.Advance(0.1f);
    }
    EXPECT_EQ(sawGold, gold) << "captain " << hero;
    EXPECT_EQ(sawColours, colours) << "captain " << hero;
    m_Player.WaitOpen("HeroGet");
    m_Player.Tap("HeroGet/Return_Btn");
    m_Player.WaitClosed("HeroGet");
  }
}

// A pub of a season that keeps no free round counts down to the season's end alone, and leaves the list when the
// count runs out.
TEST_F(DrawTest, ASeasonsPubWithoutAFreeRoundLeavesTheListAsTheSeasonEnds) {
  // The Admiral's Table of pub.txt without its free round, its season ending a minute or two from now.
  const DateTime end = Clock::Now() + TimeSpan(2 * kTicksPerMinute);
  const std::string sample = SampleTable("pub.txt");
  const std::string pubs =
      ReplaceAll(sample, "\t172800\tLootWeight\t1020\t1021\t3\t2026-05-01 00:00,2027-05-01 00:00",
                 "\t0\tLootWeight\t1020\t1021\t3\t2026-05-01 00:00," + end.ToString("yyyy-MM-dd HH:mm"));
  ASSERT_NE(pubs, sample);
  SetTable<DRPub>(pubs);

  Open(UIFormId::LuckDrawMain);
  const auto card = m_Player.Find("LuckDrawMain/Content/#2");
  ASSERT_TRUE(card);
  m_Player.ExpectText("LuckDrawMain/Content/#2/LabName", "The Admiral's Table");
  m_Player.Advance(60);
  EXPECT_TRUE(card->ActiveInHierarchy());
  m_Player.Advance(125);
  EXPECT_FALSE(card->ActiveInHierarchy());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
