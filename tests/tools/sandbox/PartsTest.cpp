#include <functional>

#include "base/Strings.h"
#include "messages/Admiral.h"
#include "sandbox/Feature.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class PartsTest : public SandboxTest {
 protected:
  void Run(const std::string& line) {
    std::vector<std::string> words = Split(line, ' ');
    const std::string name = words.front();
    TheRealm().RunCommand(name, {words.begin() + 1, words.end()});
  }
};

constexpr int kChip = 130110;

TEST_F(PartsTest, AFittedPartStaysAndASpareOneYieldsTheMaterialsOfItsStarsAndSteps) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const auto fitted = client.Ask<NsRespondPartInfo>(NcReqPartInfo()).Parts.at(0);
  EXPECT_EQ(client.Ask<NsError>(NcDecompoundPart({.PartId = fitted.PartId})).ErrCode, -1);

  // A part of three stars strengthened twice: the star row's chips and materials, and the second step's loot.
  Run("part 201 3 2");
  const auto given = client.Take<NsGainPart>().Part;
  ASSERT_TRUE(given);
  const int chips = ItemCount(player, kChip);
  const int first = ItemCount(player, kChip + 1);
  const int second = ItemCount(player, kChip + 2);
  const int steel = ItemCount(player, 6011);
  EXPECT_EQ(client.Ask<NsDecompoundPart>(NcDecompoundPart({.PartId = given->PartId})).PartId, given->PartId);
  EXPECT_EQ(ItemCount(player, kChip), chips + 5);
  EXPECT_EQ(ItemCount(player, kChip + 1), first + 3);
  EXPECT_EQ(ItemCount(player, kChip + 2), second + 1);
  EXPECT_EQ(ItemCount(player, 6011), steel + 2);
  EXPECT_EQ(client.Ask<NsError>(NcDecompoundPart({.PartId = given->PartId})).ErrCode, -1);
}

TEST_F(PartsTest, MakingAPartTakesTheMaterialAtItsPositionAndTheCost) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int64_t gold = MoneyOf(player, EMoneyType::MtGold);
  const int held = ItemCount(player, 130112);
  const auto made = client.Ask<NsManufacturePart>(NcManufacturePart({.TableId = 102, .MaterialId = 2}));
  ASSERT_TRUE(made.Part);
  EXPECT_EQ(made.Part->TableId, 102);
  EXPECT_EQ(ItemCount(player, 130112), held - 6);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtGold), gold - 2000);
  EXPECT_EQ(client.Ask<NsError>(NcManufacturePart({.TableId = 102, .MaterialId = 9})).ErrCode, -1);
  Run("item 130111 1");
  EXPECT_EQ(client.Ask<NsError>(NcManufacturePart({.TableId = 102, .MaterialId = 1})).ErrCode, 1010);
}

TEST_F(PartsTest, ComposingAllTakesAsManyCompositionsAsTheMaterialAndMoneyAllow) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  Run("item 130110 9");
  Run("item 130111 0");
  client.Ask<NsCompoundMaterial>(NcCompoundMaterial({.MaterialId = 1, .CompoundAll = 0}));
  EXPECT_EQ(ItemCount(player, 130110), 5);
  EXPECT_EQ(ItemCount(player, 130111), 1);
  client.Ask<NsCompoundMaterial>(NcCompoundMaterial({.MaterialId = 1, .CompoundAll = 1}));
  EXPECT_EQ(ItemCount(player, 130110), 1);
  EXPECT_EQ(ItemCount(player, 130111), 2);
  EXPECT_EQ(client.Ask<NsError>(NcCompoundMaterial({.MaterialId = 1, .CompoundAll = 1})).ErrCode, 1010);
}

TEST_F(PartsTest, AStrengtheningStepRaisesTheLevelOrFailsWithItsCostPaid) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  Run("item 6011 20");
  Run("part 101 1 9");
  const auto part = client.Take<NsGainPart>().Part;
  const int steel = ItemCount(player, 6011);
  const auto answer = client.Ask<NsReiforcePart>(NcReiforcePart({.PartId = part->PartId}));
  EXPECT_EQ(ItemCount(player, 6011), steel - 10);
  EXPECT_EQ(answer.Part->Level, answer.Result == 0 ? 10 : 9);
  Run("part 101 1 10");
  const auto full = client.Take<NsGainPart>().Part;
  EXPECT_EQ(client.Ask<NsError>(NcReiforcePart({.PartId = full->PartId})).ErrCode, 1098);
}

// A step that failed is not bound to fail again: asked over and over, a part of level 4 meets failures on its way and
// still reaches its full level, each failure keeping the level it had.
TEST_F(PartsTest, AStepThatFailedMaySucceedWhenTriedAgain) {
  TestClient& client = LogInVeteran();
  Run("money MtGold 100000");
  Run("item 6011 0");
  Run("part 101 1 4");
  const int64_t id = client.Take<NsGainPart>().Part->PartId;
  int level = 4;
  int failures = 0;
  for (int ask = 0; ask < 40 && level < 10; ++ask) {
    const auto answer = client.Ask<NsReiforcePart>(NcReiforcePart({.PartId = id}));
    failures += answer.Result != 0;
    EXPECT_EQ(answer.Part->Level, answer.Result == 0 ? level + 1 : level);
    level = answer.Part->Level;
  }
  EXPECT_EQ(level, 10);
  EXPECT_GT(failures, 0);
}

// A fitted part grants the account its own attribute, grown by its strengthening steps, and each of its extra ones,
// while it is fitted; the client is told each figure that changes. The veteran's deck is part 101, whose own attribute
// is the damage taken off (18), 20 at first and 2, 4 and 6 after its first three steps, at level 3.
TEST_F(PartsTest, AFittedPartsAttributesAreTheAccountsWhileItIsFitted) {
  constexpr int kDamageReduce = 18;
  struct Case {
    const char* What;
    std::function<void(TestClient&, const PbPart& deck)> Act;
    int Own;  // The change to the deck's own attribute, from its own part.
    bool ExtrasLeave;
  };
  const Case cases[] = {
      {"the deck taken off",
       [](TestClient& client, const PbPart&) {
         client.Ask<NsRespondPutOffPart>(NcPutOffPart({.PartType = EAdmiralPart::AcDeck}));
       },
       -26, true},
      {"the deck strengthened a fourth step",
       [this](TestClient& client, const PbPart& deck) {
         Run("item 6011 10");
         EXPECT_EQ(client.Ask<NsReiforcePart>(NcReiforcePart({.PartId = deck.PartId})).Result, 0);
       },
       2, false},
      {"the deck put on again",
       [](TestClient& client, const PbPart& deck) {
         client.Ask<NsRespondPutOffPart>(NcPutOffPart({.PartType = EAdmiralPart::AcDeck}));
         client.Ask<NsRespondPutOnPart>(NcPutOnPart({.PartId = deck.PartId}));
       },
       0, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    TestClient& client = LogInVeteran(each.What);
    const auto fitted = client.Ask<NsRespondPartInfo>(NcReqPartInfo()).Parts;
    const auto deck = std::ranges::find(fitted, 101, &PbPart::TableId);
    ASSERT_NE(deck, fitted.end());
    ASSERT_EQ(deck->Level, 3);
    std::vector<int32_t> seen = client.Self().Info.UserAttr;
    std::vector<int32_t> expected = seen;
    expected[kDamageReduce] += each.Own;
    for (const PbUserAttr& extra : deck->Attrs) expected.at(extra.Type) -= each.ExtrasLeave ? extra.Num : 0;
    client.Inbox.clear();
    each.Act(client, *deck);
    for (const Ref<Packet>& message : client.Inbox) {
      if (const auto sync = message.As<NsSyncUserAttr>()) {
        for (const PbUserAttr& attr : sync->Attrs) seen.at(attr.Type) = attr.Num;
      }
    }
    EXPECT_EQ(client.Self().Info.UserAttr, expected);
    EXPECT_EQ(seen, expected) << "as the client was told";
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
