#include "base/Enum.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRMaterialsynthesis.h"
#include "data/rows/DRPartsdecompose.h"
#include "data/rows/DRResearchattributes.h"
#include "data/rows/DRSlgprop.h"
#include "heroes/smithy/SmithyDecomposeDetailFormController.h"
#include "heroes/smithy/SmithyManuDetailFormController.h"
#include "heroes/smithy/SmithyManufactureFormController.h"
#include "heroes/smithy/SmithyParts.h"
#include "heroes/smithy/SmithyStrengthenFormController.h"
#include "messages/Admiral.h"
#include "messages/Building.h"
#include "messages/College.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/city/UserCity.h"
#include "models/player/UserBagModel.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using enum Msg::EAdmiralPart;
using Yields = SmithyDecomposeDetailFormController::Yields;

class SmithyTest : public ScreenFixture {
 protected:
  // A spare part from the sandbox, made from the material at that position and strengthened so far.
  int64_t GivePart(int tableId, int material, int level) {
    Server(Format("part {0} {1} {2}", tableId, material, level));
    int64_t newest = 0;
    for (const auto& [slot, parts] : Get<AdmiralConfig>().Parts) {
      for (const auto& [id, part] : parts) newest = std::max(newest, id);
    }
    return newest;
  }

  template <class T>
  static T& FormOf(FormId id) {
    return *UIExtension::GetUIFormByTableId(id)->ControllerAs<T>();
  }
};

TEST_F(SmithyTest, APartGivesBackItsStarsMaterialsAndWhatItsStepsCost) {
  // Three stars: five chips, three of the first material and one of the second; the second step's loot on top.
  EXPECT_EQ(SmithyDecomposeDetailFormController::YieldOf(GivePart(201, 3, 2)),
            (Yields{{130110, 5}, {130111, 3}, {130112, 1}, {6011, 2}}));
  // Without a step, the stars alone; the first material of a row without chips is the chip's own id.
  EXPECT_EQ(SmithyDecomposeDetailFormController::YieldOf(GivePart(201, 0, 0)), (Yields{{130110, 2}}));
  // The first step and the last, the tenth: one star's three chips and one of the first material, with the loot of
  // that step, one stone or ten.
  EXPECT_EQ(SmithyDecomposeDetailFormController::YieldOf(GivePart(201, 1, 1)),
            (Yields{{130110, 3}, {130111, 1}, {6011, 1}}));
  EXPECT_EQ(SmithyDecomposeDetailFormController::YieldOf(GivePart(201, 1, 10)),
            (Yields{{130110, 3}, {130111, 1}, {6011, 10}}));
}

// A star of a single chip gives that chip and the materials after it; one of no chips gives its first material under
// the chip's own id. The sample's stars all give two chips or more.
TEST_F(SmithyTest, AStarsOneChipOrNoneDecidesWhereItsMaterialsStart) {
  const std::string sample = SampleTable("partsdecompose.txt");
  const struct {
    const char* row;
    Yields yields;
  } cases[] = {
      {"\n1\t1\t1\t1|0|0|0", Yields{{130110, 1}, {130111, 1}, {6011, 1}}},
      {"\n1\t1\t0\t1|0|0|0", Yields{{130110, 1}, {6011, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string stars = ReplaceAll(sample, "\n1\t1\t3\t1|0|0|0", c.row);
    ASSERT_NE(stars, sample);
    SetTable<DRPartsdecompose>(stars);
    EXPECT_EQ(SmithyDecomposeDetailFormController::YieldOf(GivePart(201, 1, 1)), c.yields);
  }
}

// The detail opens on the last material that the bag holds any of, and on the first when it holds none.
TEST_F(SmithyTest, TheDetailOpensOnTheLastMaterialHeld) {
  constexpr int kMaterials[] = {130111, 130112, 130113, 130114};
  const struct {
    int held[4];
    int chosen;
  } cases[] = {{{3, 5, 0, 0}, 1}, {{0, 0, 0, 0}, 0}, {{0, 0, 1, 0}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    for (int i = 0; i < 4; ++i) Server(Format("item {0} {1}", kMaterials[i], c.held[i]));
    Open(UIFormId::SmithyManuDetail, SmithyManuDetailFormController::Sample());
    m_Player.ExpectText("SmithyManuDetail/SelectedName",
                        TableMgr::GetDataRow<DRSlgprop>(kMaterials[c.chosen])->Name.GetString());
    UIExtension::CloseUIForm(UIFormId::SmithyManuDetail);
    m_Player.WaitClosed("SmithyManuDetail");
  }
}

TEST_F(SmithyTest, ARebuiltListKeepsTheChosenPartWhileItIsShownAndForgetsItOnceItIsGone) {
  const int64_t spare = GivePart(201, 2, 1);
  Open(UIFormId::SmithyStrengthen, SmithyStrengthenParam::Fill(true, spare));
  auto& form = FormOf<SmithyStrengthenFormController>(UIFormId::SmithyStrengthen);
  EXPECT_EQ(form.SelectedTab(), 2);
  EXPECT_EQ(form.RememberedPart(), spare);

  // Another slot's list changes: the cannon list is rebuilt and the spare chosen again.
  GivePart(101, 1, 0);
  m_Player.Advance(0.5f);
  EXPECT_EQ(form.RememberedPart(), spare);
  m_Player.ExpectVisible("SmithyStrengthen/xuanzhong");

  // Once it is gone, nothing is strengthened in its name.
  Get<AdmiralConfig>().RemovePart(spare);
  m_Player.Advance(0.5f);
  EXPECT_EQ(form.RememberedPart(), 0);
  CountSent("any");
  m_Player.Tap("SmithyStrengthen/OkButton");
  EXPECT_EQ(CountSent("NcReiforcePart"), 0);
}

TEST_F(SmithyTest, TheHallClosesForAnyBuildingQueueButOnlyForTheSmithysOwnBoughtLevel) {
  using LevelUp = WorldEvents::EABuildingLevelUp;
  const int smithy = static_cast<int>(Msg::EBuildingType::BtSmithy);
  Open(UIFormId::SmithyMain);
  LevelUp::FireNow({.Type = smithy, .NewLevel = 2, .Immediate = false});
  LevelUp::FireNow({.Type = static_cast<int>(Msg::EBuildingType::BtCityHall), .NewLevel = 9, .Immediate = true});
  m_Player.Advance(0.2f);
  EXPECT_TRUE(IsOpen(UIFormId::SmithyMain));
  LevelUp::FireNow({.Type = smithy, .NewLevel = 3, .Immediate = true});
  m_Player.WaitClosed("SmithyMain");

  Open(UIFormId::SmithyMain);
  UserCity::EABuildingInQueue::Fire();
  m_Player.WaitClosed("SmithyMain");
}

// A step is paid by the part's level, not its stars: a cannon of one star at level 5 takes the sixth step, 1200 gold
// or six stones. One short of either asks nothing of the server; exactly either asks for the step.
TEST_F(SmithyTest, AStepIsPricedByThePartsLevelNotItsStars) {
  struct Case {
    int Stones;
    int Gold;
    int Asked;
  };
  for (const Case& each : {Case{0, 1199, 0}, Case{5, 0, 0}, Case{0, 1200, 1}, Case{6, 0, 1}}) {
    SCOPED_TRACE(Format("{0} stones, {1} gold", each.Stones, each.Gold));
    const int64_t spare = GivePart(201, 1, 5);
    Server(Format("item 6011 {0}", each.Stones));
    Server(Format("money MtGold {0}", each.Gold));
    Open(UIFormId::SmithyStrengthen, SmithyStrengthenParam::Fill(true, spare));
    CountSent("any");
    m_Player.Tap("SmithyStrengthen/OkButton");
    EXPECT_EQ(CountSent("NcReiforcePart"), each.Asked);
    UIExtension::CloseUIForm(UIFormId::SmithyStrengthen);
    m_Player.WaitClosed("SmithyStrengthen");
  }
}

// Breaking up a spare part takes it from the server's stores and gives back what the part yields.
TEST_F(SmithyTest, BreakingUpASparePartTakesItAwayAndGivesBackItsYield) {
  const int64_t spare = GivePart(201, 2, 1);
  const Yields yields = SmithyDecomposeDetailFormController::YieldOf(spare);
  ASSERT_FALSE(yields.empty());
  std::vector<int64_t> before;
  for (const auto& [item, count] : yields) before.push_back(Get<UserBagModel>().GetItemNumById(item));
  Open(UIFormId::SmithyDecomposeDetail, SmithyDecomposeDetailFormController::Parameters{spare});
  m_Player.Tap("SmithyDecomposeDetail/OkButton");
  m_Player.WaitClosed("SmithyDecomposeDetail");
  m_Player.Advance(1);
  EXPECT_FALSE(Get<AdmiralConfig>().TryGetPart(spare));
  for (size_t i = 0; i < yields.size(); ++i) {
    EXPECT_EQ(Get<UserBagModel>().GetItemNumById(yields[i].first), before[i] + yields[i].second) << yields[i].first;
  }
}

// A part that no finished research has opened yet is shut, and names the city level whose research opens it.
TEST_F(SmithyTest, APartNotYetOpenedNamesTheLevelWhoseResearchOpensIt) {
  // The second row's part of the first slot, of a middle one and of the last, each opened by research; the first row's
  // cannon is open from the start.
  struct Case {
    Msg::EAdmiralPart slot;
    int part;
  };
  for (const Case& c : {Case{AcDeck, 102}, Case{AcCannon, 202}, Case{AcBow, 602}}) {
    SCOPED_TRACE(c.part);
    int opening = 0;
    for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
      const bool opensAPart = row.AttributesID >= EnumValue(Msg::TechnologyAttributeType::EtUnlockAccessoriesDeck) &&
                              row.AttributesID <= EnumValue(Msg::TechnologyAttributeType::EtUnlockAccessoriesBow);
      if (opensAPart && row.AttributesValue == c.part) opening = row.UnlockResearchID;
    }
    ASSERT_GT(opening, 0);
    // What the client believes: no research done, the first city level's under way.
    Get<CollegeTech>().CurResearchGroup = 1;
    Get<CollegeTech>().FinishTechState.clear();
    Open(UIFormId::SmithyManufacture, SmithyManufactureFormController::Parameters{SmithyParts::TabOf(c.slot)});
    m_Player.ExpectText("SmithyManufacture/ContentRoot/#2/UnlockDes",
                        Format("Opens with research of city level {0}", opening / 100));
    UIExtension::CloseUIForm(UIFormId::SmithyManufacture);
    m_Player.WaitClosed("SmithyManufacture");
  }
}

// A part at its full tenth level is not strengthened further: the smithy says so and asks the server nothing.
TEST_F(SmithyTest, APartAtItsFullLevelIsNotStrengthenedFurther) {
  constexpr int kFullLevel = 10;
  const int64_t full = GivePart(201, 1, kFullLevel);
  Open(UIFormId::SmithyStrengthen, SmithyStrengthenParam::Fill(true, full));
  m_Player.Advance(0.5f);
  CountSent(kAnyRequest);
  m_Player.Tap("SmithyStrengthen/OkButton");
  m_Player.ExpectText("Toast/Text", "Already at the highest level.");
  EXPECT_EQ(CountSent("NcReiforcePart"), 0);
}
// The first slot, the figureheads', opens on the part it was asked for, and its list is drawn again when a figurehead
// arrives, as every other slot's is.
TEST_F(SmithyTest, TheFirstSlotsListGrowsWhenAPartOfItsSlotArrives) {
  constexpr int kFigurehead = 601;
  const int64_t spare = GivePart(kFigurehead, 1, 0);
  Open(UIFormId::SmithyStrengthen, SmithyStrengthenParam::Fill(true, spare));
  const auto& form = FormOf<SmithyStrengthenFormController>(UIFormId::SmithyStrengthen);
  ASSERT_EQ(form.SelectedTab(), 0);
  // Opened on the spare, the first tab is marked as chosen, and so is the spare.
  m_Player.ExpectVisible("SmithyStrengthen/ButtonGroup/#1/SelectedBg");
  EXPECT_EQ(form.RememberedPart(), spare);
  // The fitted figurehead, then the spares.
  ASSERT_TRUE(Get<AdmiralConfig>().GetEquipedPart(AcBow));
  const int before = 1 + Get<AdmiralConfig>().GetPartCount(AcBow);
  m_Player.ExpectRows("SmithyStrengthen/Content", before);
  GivePart(kFigurehead, 2, 0);
  m_Player.ExpectRows("SmithyStrengthen/Content", before + 1);
}

// The forge opens on the tab it is asked for, the last one too. One past the last opens on none: no tab is marked,
// and neither a part forged meanwhile nor the closing reads a tab.
TEST_F(SmithyTest, TheForgeOpensOnItsLastTabAndOnNoneForOnePastIt) {
  const int last = static_cast<int>(std::ssize(SmithyParts::kTabs)) - 1;
  Open(UIFormId::SmithyManufacture, SmithyManufactureFormController::Parameters{last});
  m_Player.ExpectText("SmithyManufacture/SelectedName", SmithyParts::SlotName(SmithyParts::kTabs[last]));
  m_Player.ExpectVisible(Format("SmithyManufacture/ButtonGroup/#{0}/SelectedBg", last + 1));
  UIExtension::CloseUIForm(UIFormId::SmithyManufacture);
  m_Player.WaitClosed("SmithyManufacture");

  Open(UIFormId::SmithyManufacture, SmithyManufactureFormController::Parameters{last + 1});
  for (int tab = 1; tab <= last + 1; ++tab) {
    m_Player.ExpectHidden(Format("SmithyManufacture/ButtonGroup/#{0}/SelectedBg", tab));
  }
  AdmiralConfig::EAManufacturePartFinish::Fire(int64_t{0});
  m_Player.Advance(0.5f);
  UIExtension::CloseUIForm(UIFormId::SmithyManufacture);
  m_Player.WaitClosed("SmithyManufacture");
}

// A step that adds nothing to the part's power is no loss: "Power 0" in green, the arrow up and none down. Here the
// deck's second step gives the first step's two points again.
TEST_F(SmithyTest, AStepThatAddsNoPowerShowsNoLoss) {
  const std::string sample = SampleTable("intensivedata.txt");
  const std::string steps =
      ReplaceAll(sample, "\n101\t2,1000,1,200,6011,1,1005|4,", "\n101\t2,1000,1,200,6011,1,1005|2,");
  ASSERT_NE(steps, sample);
  SetTable<DRIntensivedata>(steps);
  const int64_t deck = GivePart(101, 1, 1);
  Open(UIFormId::SmithyStrengthen, SmithyStrengthenParam::Fill(true, deck));
  // At its first step the part reads +1.
  m_Player.ExpectText("SmithyStrengthen/level", "+1");
  m_Player.ExpectText("SmithyStrengthen/PowerLabel", "Power 0");
  m_Player.ExpectTint("SmithyStrengthen/PowerLabel", "#3F9B4F");
  m_Player.ExpectVisible("SmithyStrengthen/powerUp");
  m_Player.ExpectHidden("SmithyStrengthen/powerDown");
}

// A rule that asks no pieces makes no whole composition to price: composing all of it costs nothing, and the form
// opens on it as on any other.
TEST_F(SmithyTest, ARuleOfNoPiecesPricesComposingAllAtNothing) {
  const std::string sample = SampleTable("materialsynthesis.txt");
  const std::string rules = ReplaceAll(sample, "\n1\t130111\t130110\t4\t", "\n1\t130111\t130110\t0\t");
  ASSERT_NE(rules, sample);
  SetTable<DRMaterialsynthesis>(rules);
  Server("item 130110 3");
  Open(UIFormId::SmithyCompose);
  m_Player.ExpectText("SmithyCompose/OriginalItem/value", "3/0");
  m_Player.ExpectText("SmithyCompose/NeededValueAll", "0");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
