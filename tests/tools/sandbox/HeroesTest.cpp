/*
 * Sends hero requests through a logged-in sandbox client and compares each answer, or its error
 * code, with the player's own record behind it. Every test arranges what it needs by adding items
 * or writing to that record, sends the request and reads back the items left. Costs and limits
 * come partly from the data tables and partly from fixed numbers here, so a change to the hero
 * tables can break these tests. Steps build on one another within a test: a refusal is often
 * checked just before or after the step that lifts or causes it.
 */
#include "data/TableMgr.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMainlord.h"
#include "messages/Hero.h"
#include "sandbox/Feature.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class HeroesTest : public SandboxTest {};

constexpr int kNessa = 2;
constexpr int kNessaTokens = 4202;
constexpr int kYarn = 4001;

TEST_F(HeroesTest, ASummonTakesTheFirstStarsTokensAndTheHeroArrivesBeforeTheAnswer) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  EXPECT_EQ(client.Ask<NsError>(NcCallHero({.HeroId = kNessa})).ErrCode, 1010);

  // The first star costs 20 tokens, so 25 leave 5.
  AddItem(player, kNessaTokens, 25);
  client.Send(NcCallHero({.HeroId = kNessa}));
  ASSERT_TRUE(client.Take<NsHeroGet>().Hero);
  EXPECT_EQ(client.Take<NsCallHero>().HeroId, kNessa);
  EXPECT_EQ(ItemCount(player, kNessaTokens), 5);
  // Tokens are left over, and the code is -1 rather than the 1010 of an empty bag.
  EXPECT_EQ(client.Ask<NsError>(NcCallHero({.HeroId = kNessa})).ErrCode, -1);
}

TEST_F(HeroesTest, AVeteranHasEveryHeroOfTheTavernButNoneWhomAStoryBrings) {
  constexpr int kFirstVoyageHero = 23;
  constexpr int kFirstVoyageTokens = 4223;
  Player& veteran = LogInVeteran().Self();
  EXPECT_EQ(CountOf(veteran.Info.Heros), 20);
  EXPECT_FALSE(FindIf(veteran.Info.Heros, [](const PbHero& hero) { return hero.TableId == kFirstVoyageHero; }));
  EXPECT_EQ(ItemCount(veteran, kFirstVoyageTokens), 0);
  EXPECT_GT(ItemCount(veteran, kNessaTokens), 0);
}

TEST_F(HeroesTest, AStarCostsTheTokensOfTheStarItReachesAndTheLastStarHasNoNext) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  // A copy, so that StarTempId keeps its starting value while the player's hero rises: star 2 is
  // expected at start + 1 and star 5 at start + 4.
  const PbHero hero = player.Info.Heros.at(0);
  const int tokens = TableMgr::GetDataRow<DRMainhero>(hero.TableId)->FragmentId;
  // Exactly what the four steps from star 2 to star 5 cost together, which is why none are left
  // below.
  AddItem(player, tokens, 100);
  for (int star = 2; star <= 5; ++star) {
    const auto raised = client.Ask<NsHeroStarUp>(NcHeroStarUp({.HeroId = hero.TableId})).Hero;
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->StarTempId, hero.StarTempId + star - 1);
  }
  EXPECT_EQ(ItemCount(player, tokens), 0);
  EXPECT_EQ(client.Ask<NsError>(NcHeroStarUp({.HeroId = hero.TableId})).ErrCode, -1);
}

TEST_F(HeroesTest, ATitleNeedsEveryItemOnAndTheLevel) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  // A reference, since the level set through it further down must reach the player's own hero.
  PbHero& hero = player.Info.Heros.at(0);
  const auto stage = TableMgr::GetDataRow<DRConferringneeditem>(hero.ConferringId);
  EXPECT_EQ(client.Ask<NsError>(NcHeroEquip({.HeroId = hero.TableId, .EquipId = stage->NeedItem[0]})).ErrCode, 1010);
  for (const int item : stage->NeedItem) AddItem(player, item, 1);
  // The bag now holds all that the stage needs, so this fails for an item that is not on its list.
  EXPECT_EQ(client.Ask<NsError>(NcHeroEquip({.HeroId = hero.TableId, .EquipId = 9999})).ErrCode, -1);
  for (const int item : stage->NeedItem) {
    EXPECT_EQ(client.Ask<NsHeroEquip>(NcHeroEquip({.HeroId = hero.TableId, .EquipId = item})).EquipId, item);
  }
  // Every item is on but the level is still short; raising the level alone makes the same request
  // succeed.
  EXPECT_EQ(client.Ask<NsError>(NcHeroConferring({.HeroId = hero.TableId})).ErrCode, -1);
  hero.Level = stage->NeedLevel;
  const auto titled = client.Ask<NsHeroConferring>(NcHeroConferring({.HeroId = hero.TableId})).Hero;
  ASSERT_TRUE(titled);
  EXPECT_EQ(titled->ConferringId, stage->NextId);
  EXPECT_EQ(titled->LastConferringId, stage->Id);
  EXPECT_TRUE(titled->Equips.empty());
}

// The newcomer's admiral allows heroes up to level 10.
TEST_F(HeroesTest, TrainingRaisesTheLevelUpToTheAdmiralsCapAndFillsTheBarThere) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  const int heroId = player.Info.Heros.at(0).TableId;
  const int cap = TableMgr::GetDataRow<DRMainlord>(player.Info.Level)->HeroLevel;
  // Two of these give 200 experience: level 1 takes its row's share and the rest stays on level
  // 2's bar.
  AddItem(player, kYarn, 2);
  const auto twice =
      client.Ask<NsHeroUseExpItem>(NcHeroUseExpItem({.HeroId = heroId, .ItemId = {kYarn}, .ItemNum = {2}}));
  ASSERT_TRUE(twice.Hero);
  EXPECT_EQ(twice.Hero->Level, 2);
  EXPECT_EQ(twice.Hero->Exp, 200 - TableMgr::GetDataRow<DRHerolevelup>(1)->Exp);
  EXPECT_EQ(ItemCount(player, kYarn), 0);
  // The bag is empty again, yet training answers -1 here where summoning and equipping answer
  // 1010.
  EXPECT_EQ(client.Ask<NsError>(NcHeroUseExpItem({.HeroId = heroId, .ItemId = {kYarn}, .ItemNum = {1}})).ErrCode, -1);

  // Far more than the cap can take: the level stops at the cap and the bar at that level's full
  // figure, with the excess not shown in either.
  AddItem(player, kYarn + 2, 100);
  const auto far =
      client.Ask<NsHeroUseExpItem>(NcHeroUseExpItem({.HeroId = heroId, .ItemId = {kYarn + 2}, .ItemNum = {100}}));
  ASSERT_TRUE(far.Hero);
  EXPECT_EQ(far.Hero->Level, cap);
  EXPECT_EQ(far.Hero->Exp, TableMgr::GetDataRow<DRHerolevelup>(cap)->Exp);
  // An item is in hand this time, so it is the full bar at the cap that refuses it.
  AddItem(player, kYarn, 1);
  EXPECT_EQ(client.Ask<NsError>(NcHeroUseExpItem({.HeroId = heroId, .ItemId = {kYarn}, .ItemNum = {1}})).ErrCode, -1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
