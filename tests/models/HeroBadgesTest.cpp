#include "base/Format.h"
#include "messages/Hero.h"
#include "messages/Item.h"
#include "models/heroes/UserHeros.h"
#include "models/support/ModelFixture.h"

namespace velmora {
namespace {

class HeroBadgesTest : public ModelFixture {
 protected:
  HeroBadgesTest() { LogIn(); }
};

// Star 101 leads to star 102, which costs ten of item 4201: the badge shows at exactly ten.
TEST_F(HeroBadgesTest, AStarIsOfferedAtExactlyItsCost) {
  Push("NsHeroGet hero { tableId: 1 level: 1 starTempId: 101 }");
  Push("NsItemsChange slgProps { id: 4201 count: 9 operateType: 1 }");
  EXPECT_FALSE(Get<UserHeros>().CheckStarRedPoint(1));
  Push("NsItemsChange slgProps { id: 4201 count: 1 operateType: 1 }");
  EXPECT_TRUE(Get<UserHeros>().CheckStarRedPoint(1));
}

// Title 1 wants its four items put on and level 5: with the items on, the badge waits for exactly that level.
TEST_F(HeroBadgesTest, ATitleIsOfferedAtExactlyItsLevel) {
  for (const auto& [level, offered] : {std::pair(4, false), {5, true}}) {
    Push(Format("NsHeroGet hero {{ tableId: 1 level: {0} conferringId: 1 equips: [4101, 4102, 4103, 4104] }}", level));
    EXPECT_EQ(Get<UserHeros>().CheckConferRedPoint(1), offered) << level;
  }
}

}  // namespace
}  // namespace velmora
