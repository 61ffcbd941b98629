/*
 * Checks the wording that the part and research panels print, and the wall state that makes the
 * city ask for fire fighting. A test writes small tables as tab-separated text or pushes a
 * message, then builds the text or reads the model back. The part test keeps its own tables, while
 * the research and wall tests run on ModelFixture and log in before they touch a model. Most
 * expected figures follow from the rows set in the same test, so a changed row needs changed
 * expectations.
 */
#include "base/Format.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRResearchattributes.h"
#include "data/support/TestTables.h"
#include "messages/College.h"
#include "models/city/DefenseModels.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "models/support/ModelFixture.h"
#include "panels/AutoPopupUIMgr.h"
#include "panels/params/CollegeTechAttributeStr.h"
#include "panels/params/SmithyStrengthenParam.h"
#include "ui/ids/city/Defense.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(PartAttributeValueDesTest, HoldsTheLevelToThePartsLevelsAndIsEmptyWithoutItsRows) {
  TestTables tables;
  // Type 1 prints the value as it stands, type 2 as a percentage counted in tenths: part 20's 1250
  // becomes 125.00%.
  tables.Set<DRPartsattributelibrary>("#Id\tAttributesDataType\n1\t1\n2\t2");
  // Parts 10 and 20 find every row they need. Part 30 names attribute 7, which the library lacks,
  // part 40 has no levels, and part 60, asked for below, is not listed at all.
  tables.Set<DRPartsown>("#Id\tOwnAttributesType\n10\t1\n20\t2\n30\t7\n40\t1");
  // Ten levels, the tenth worth 100.
  std::string levels;
  // The bar goes before each level but the first, so no empty level trails the list. The first of
  // a level's seven figures is the one shown.
  for (int level = 1; level <= 10; ++level) levels += Format("{0}{1},0,0,0,0,0,0", level > 1 ? "|" : "", level * 10);
  tables.Set<DRIntensivedata>("#Id\tintensiveData\n10\t" + levels + "\n20\t1250,0,0,0,0,0,0\n30\t5,0,0,0,0,0,0");
  // Levels count from one and are clamped: 0 reads level 1 and gives 10, 11 reads level 10 and
  // gives 100.
  for (const auto& [part, level, text] : {std::tuple(10, 2, "20"),
                                          {10, 0, "10"},
                                          {10, 10, "100"},
                                          {10, 11, "100"},
                                          {20, 1, "125.00%"},
                                          {30, 1, ""},
                                          {40, 1, ""},
                                          {60, 1, ""}}) {
    EXPECT_EQ(PartAttributeValueDes(part, level), text) << part << " at " << level;
  }
  EXPECT_TRUE(SmithyStrengthenParam{}.isStrengthen);
  const auto param = SmithyStrengthenParam::Fill(false, 7);
  EXPECT_FALSE(param.isStrengthen);
  EXPECT_EQ(param.initPartId, 7);
}

using CollegeTechAttributeStrTest = ModelFixture;

TEST_F(CollegeTechAttributeStrTest, DescribesEachKindOfAttribute) {
  // Rows 1 and 2 are two steps of attribute 1, worth 2 and then 5. Row 7 opens attribute 6 right
  // after a row worth 1, so a plain difference from the row before would wrongly give 3 instead of
  // 4.
  m_Tables.Set<DRResearchattributes>(
      "#Id\tAttributesID\tAttributesOrder\tAttributesValue\tType\n"
      "1\t1\t1\t2\t1\n2\t1\t2\t5\t1\n3\t6\t1\t205\t2\n4\t7\t1\t101\t3\n5\t8\t1\t1\t4\n6\t9\t1\t1\t9\n"
      "7\t6\t1\t4\t1");
  // Without an engine a table's text is its key.
  m_Tables.Set<DRPartsown>("#Id\tName\n101\tBow");
  for (const auto& [key, text] : {std::pair("TechAttributesDis_1", "Fleets"),
                                  {"TechAttributesDis_6", "Gunners"},
                                  {"TechAttributesDis_8", "Rally"},
                                  {"ScienceTip4", "{0} to level {1}"},
                                  {"ScienceTip5", "Part {0}"},
                                  {"ScienceTip6", "Unlocks {0}"}}) {
    GameCore::Localization().AddRawString(key, text);
  }
  LogIn();
  Msg::NsCollegeTechAttributes research;
  auto& attribute = research.AddAttributes();
  attribute.TechnologyAttributeId = 1;
  attribute.TechnologyAttributeValue = 1;
  Get<CollegeTechAttributeModel>().On(research);

  const auto line = [](int rowId, bool finished) {
    return CollegeTechAttributeStr(*TableMgr::GetDataRow<DRResearchattributes>(rowId), finished);
  };
  // Row 2 adds 5 - 2 = 3 to the 2 of step 1. A finished line drops the present amount and keeps
  // the gain.
  const CollegeTechAttributeStr step = line(2, false);
  EXPECT_EQ(step.AttributesOrder, 2);
  EXPECT_EQ(step.ShowMessage.AsMarkup(), "Fleets 2<color=#34A534FF> +3</color>");
  EXPECT_EQ(step.Key.AsMarkup(), "Fleets");
  EXPECT_EQ(step.Value.AsMarkup(), "2");
  EXPECT_EQ(line(2, true).ShowMessage.AsMarkup(), "Fleets<color=#34A534FF> +3</color>");
  EXPECT_EQ(line(1, true).ShowMessage.AsMarkup(), "Fleets<color=#34A534FF> +2</color>");
  // An attribute's first step adds its whole value, whatever the row before it holds.
  EXPECT_EQ(line(7, true).ShowMessage.AsMarkup(), "Gunners<color=#34A534FF> +4</color>");

  const CollegeTechAttributeStr soldier = line(3, true);
  const auto texts = [](const CollegeTechAttributeStr& shown) {
    return std::tuple(shown.ShowMessage.AsMarkup().Source(), shown.Key.AsMarkup().Source(),
                      shown.Value.AsMarkup().Source());
  };
  EXPECT_EQ(texts(soldier), std::tuple("Gunners to level 5", "Unlocks Gunners", "Lv.5"));
  // ShowMessage has the name filled into the pattern; Key keeps the pattern with an empty gap,
  // because Value carries the name beside it.
  const CollegeTechAttributeStr part = line(4, true);
  EXPECT_EQ(texts(part), std::tuple("Part Bow", "Part ", "Bow"));
  const CollegeTechAttributeStr unlock = line(5, true);
  EXPECT_EQ(texts(unlock), std::tuple("Unlocks Rally", "Unlocks ", "Rally"));
  const CollegeTechAttributeStr other = line(6, true);
  EXPECT_EQ(texts(other), std::tuple("", "", ""));
}

// A research lists what it unlocks by the research's own id, whichever attributes those are.
TEST_F(CollegeTechAttributeStrTest, AResearchListsTheAttributesItUnlocks) {
  // The answer lists row ids, not AttributesIDs: research 7 gives 1 and 2, not 1 and 6.
  m_Tables.Set<DRResearchattributes>("#Id\tAttributesID\tUnlockResearchID\n1\t1\t7\n2\t6\t7\n3\t1\t8");
  LogIn();
  const auto& attributes = Get<CollegeTechAttributeModel>();
  // A research that unlocks nothing may yield null, which is read here as an empty list.
  const auto unlocked = [&attributes](int research) {
    const auto ids = attributes.GetUnlockAttributes(research);
    return ids ? *ids : std::vector<int>{};
  };
  EXPECT_EQ(unlocked(7), (std::vector{1, 2}));
  EXPECT_EQ(unlocked(8), (std::vector{3}));
  EXPECT_TRUE(unlocked(1).empty());
}

using CityPlightTest = ModelFixture;

// The wall's record, each figure in its own place, and the fire fighting it calls for: only a wall that burns and
// can still be saved asks for it; a city that must be reborn asks for nothing here.
TEST_F(CityPlightTest, AWallThatBurnsAndCanBeSavedCallsForFireFighting) {
  LogIn();
  AutoPopupUIMgr popups;
  popups.InitEvents();
  // The manager must be listening before this message arrives, or the absence of a request would
  // prove nothing.
  Push(
      "NsDurableChanged durable { durableValue: 300 durableMax: 500 isOnFire: true isNeedRebirth: true "
      "lastRestoreTicks: 77 }");
  const UserDurable& wall = Get<UserDurable>();
  EXPECT_EQ((std::tuple(wall.CurValue, wall.MaxValue, wall.IsOnFire, wall.IsNeedRebirth, wall.LastRestoreTicks)),
            (std::tuple(300, 500, true, true, int64_t{77})));
  EXPECT_FALSE(HasAskedFor(UIFormId::DefensePutOutFire));
  EXPECT_FALSE(AutoPopupUIMgr::Check());

  // Leaving out isNeedRebirth makes it false, the one change that matters to the request.
  Push("NsDurableChanged durable { durableValue: 300 durableMax: 500 isOnFire: true }");
  EXPECT_TRUE(HasAskedFor(UIFormId::DefensePutOutFire));
  EXPECT_TRUE(AutoPopupUIMgr::Check());
  popups.Destroy();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
