#include <algorithm>
#include <string>

#include "base/Strings.h"
#include "data/rows/DRTreasure.h"
#include "heroes/admiral/TreasureListFormController.h"
#include "models/player/UserAttr.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class TreasureListTest : public ScreenFixture {};

// A treasure may ask for a player attribute as well as a statistic: the Siren's Conch, which the veteran owns, made to
// ask for 500 of plunder. Its name comes from the attributes' library, and the figure itself is enough.
TEST_F(TreasureListTest, ATreasureThatAsksForAnAttributeIsPutInAtExactlyItsFigure) {
  const std::string sample = SampleTable("treasure.txt");
  const std::string treasures = ReplaceAll(sample, "\t1\t17|10000\t", "\t2\t29|500\t");
  ASSERT_NE(treasures, sample);
  SetTable<DRTreasure>(treasures);

  struct Case {
    int Plunder;
    const char* Shown;
    bool PutIn;
  };
  for (const Case& each :
       {Case{499, "Needs Plunder of 500: 499/500", false}, Case{500, "Needs Plunder of 500: 500/500", true}}) {
    SCOPED_TRACE(each.Plunder);
    UserAttr& attributes = Get<UserAttr>();
    attributes.Attrs.resize(std::max<size_t>(attributes.Attrs.size(), 30));
    attributes.Attrs[29] = each.Plunder;
    Open(UIFormId::TreasureList, TreasureListFormController::Parameters{1});
    m_Player.Tap("TreasureList/TreasureGrid/#3/BtnBorder");
    m_Player.ExpectText("TreasureList/SelectName", "Siren's Conch");
    m_Player.ExpectText("TreasureList/UseCondition", each.Shown);
    CountSent(kAnyRequest);
    m_Player.Tap("TreasureList/BtnExhibit");
    EXPECT_EQ(CountSent("NcEquipTreasure"), each.PutIn ? 1 : 0);
    if (!each.PutIn) m_Player.ExpectText("Toast/Text", "The admiral does not meet this treasure's condition yet.");
    UIExtension::CloseUIForm(UIFormId::TreasureList);
    m_Player.WaitClosed("TreasureList");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
