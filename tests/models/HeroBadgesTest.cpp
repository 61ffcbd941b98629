#include "base/Format.h"
#include "messages/Hero.h"
#include "messages/Item.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/heroes/UserHeros.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// A captain's figures, each read from its own field: every one differs from the others.
TEST_F(HeroBadgesTest, ACaptainsFiguresAreEachReadFromTheirOwnField) {
  Push(
      "NsHeroGet hero { tableId: 1 level: 7 exp: 12 starTempId: 101 conferringId: 2 titleDeedRandom: 3 "
      "lastConferringId: 1 lastTitleDeedRandom: 4 equips: [4101] attributes: [91, 41, 31] attributesExt: [5, 6, 8] }");
  const auto hero = Get<UserHeros>().GetHeroDataById(1);
  ASSERT_TRUE(hero);
  EXPECT_EQ((std::vector{hero->TableId, hero->Level, hero->Exp, hero->StarTempId, hero->ConferringId,
                         hero->TitleDeepRandom, hero->LastConferringId, hero->LastTitleDeepRandom}),
            (std::vector{1, 7, 12, 101, 2, 3, 1, 4}));
  EXPECT_EQ(hero->Attributes, (std::vector{91, 41, 31}));
  EXPECT_EQ(hero->GetAttrExtByType(2), 8);
  EXPECT_TRUE(hero->HasEquip(4101));

  // A captain not yet recruited is shown from his row: his first title, his first star and his three attributes.
  const HeroData unrecruited(1);
  EXPECT_EQ((std::vector{unrecruited.ConferringId, unrecruited.StarTempId}), (std::vector{1, 101}));
  EXPECT_EQ(unrecruited.Attributes, (std::vector{90, 40, 30}));
}

// A drawn reward is shown as the loot names it: its id, its kind, its count and whether it is new.
TEST_F(HeroBadgesTest, ADrawnRewardIsShownAsItsLootNamesIt) {
  const auto reward =
      LuckDrawReward::FromLoot(Msg::PbLootResult({.Id = 4201, .Type = 2, .Num = 3, .New = true}), false);
  EXPECT_FALSE(reward.IsHero);
  EXPECT_EQ((std::tuple(reward.Item.ID, reward.Item.ItemType, reward.Item.Num, reward.Item.New)),
            (std::tuple(4201, LootGoodsType{2}, int64_t{3}, true)));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
