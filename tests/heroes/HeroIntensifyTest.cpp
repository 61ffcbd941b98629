#include "data/rows/DRConferringcomposeitem.h"
#include "data/rows/DRSlgprop.h"
#include "heroes/heroes/HeroIntensifyFormController.h"
#include "models/support/ModelFixture.h"

namespace velmora {
namespace {

class HeroIntensifyComposeTest : public ModelFixture {
 protected:
  HeroIntensifyComposeTest() {
    // Each material is made from the other: a chain that would never end.
    m_Tables.Set<DRSlgprop>("#Id\tName\tComposeTempletId\n9001\tRope\t12\n9002\tTar\t11");
    m_Tables.Set<DRConferringcomposeitem>("#Id\tconferringComposeItem\n11\t9001,2\n12\t9002,3");
    LogIn();
  }
};

TEST_F(HeroIntensifyComposeTest, ARecipeThatLeadsBackToItselfIsShortWithoutEndlessLooking) {
  EXPECT_FALSE(HeroIntensifyFormController::CheckComposeEnough(11, true));
  EXPECT_FALSE(HeroIntensifyFormController::CheckComposeEnough(12, false));
  Push("NsItemsChange slgProps { id: 9002 count: 3 operateType: 1 }");
  EXPECT_TRUE(HeroIntensifyFormController::CheckComposeEnough(11, true));
  EXPECT_FALSE(HeroIntensifyFormController::CheckComposeEnough(11, false));
}

}  // namespace
}  // namespace velmora
