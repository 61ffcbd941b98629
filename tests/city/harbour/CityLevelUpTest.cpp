// The flagship's level-up is played when the research group reached has passed a stage that shows its effect since
// the look the harbour last showed. In researchgroup.txt groups 6, 11 and 16 show one.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "city/harbour/MainCityView.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

class CityLevelUpTest : public ScreenFixture {};

TEST_F(CityLevelUpTest, ALevelUpPlaysOnceAStageWithItsEffectIsPassed) {
  struct Case {
    int Earned, Shown;
    bool Plays;
  };
  const Case cases[] = {
      {16, 15, true},                                 // the stage reached is the one with the effect
      {16, 16, false},                                // and the harbour shows it already
      {17, 16, false},                                // a stage without an effect since
      {20, 15, true},  {10, 3, true}, {5, 0, false},  // none of the first stages has one
  };
  for (const Case& c : cases) {
    Get<CollegeTech>().CurResearchGroup = c.Earned;
    Server(Format("push Msg.NsCityViewLevel cityViewLevel: {0}", c.Shown));
    EXPECT_EQ(MainCityView::IsNeedPlayLevelUpAnimation(), c.Plays) << "group " << c.Earned << ", shown " << c.Shown;
  }
}

}  // namespace
}  // namespace velmora
