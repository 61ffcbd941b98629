// A part's power against the fitted one's, as the flagship's parts and the forge's result compare them. A part's
// power is worked out here from its rows: each attribute's figure for a point, times the points of its own attribute
// (the row's, raised by the steps it was strengthened) and of each extra one.
#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRPartsown.h"
#include "heroes/admiral/AdmiralConfigFormController.h"
#include "heroes/smithy/SmithyManuResultFormController.h"
#include "messages/Admiral.h"
#include "models/admiral/AdmiralConfig.h"
#include "panels/support/ScreenFixture.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using enum Msg::EAdmiralPart;
using Part = AdmiralConfig::Part;

class PartPowerTest : public ScreenFixture {
 protected:
  // A spare part from the sandbox, made from the material at that position and strengthened so far.
  Ref<Part> GivePart(int tableId, int material, int level) {
    Server(Format("part {0} {1} {2}", tableId, material, level));
    int64_t newest = 0;
    for (const auto& [slot, parts] : Get<AdmiralConfig>().Parts) {
      for (const auto& [id, part] : parts) newest = std::max(newest, id);
    }
    return Get<AdmiralConfig>().TryGetPart(newest);
  }

  static int PowerOf(const Part& part) {
    const DRPartsown& row = *part.DRPart;
    const auto perPoint = [](int type) { return TableMgr::GetDataRow<DRPartsattributelibrary>(type)->Battlepower; };
    const auto steps = TableMgr::GetDataRow<DRIntensivedata>(row.Id)->intensiveData;
    const int raised = part.Level > 0 ? steps.at(part.Level - 1).BasicAttribute : 0;
    float sum = perPoint(row.OwnAttributesType) * static_cast<float>(row.OwnAttributesData + raised);
    for (const auto& [type, amount] : part.Attrs) sum += perPoint(type) * static_cast<float>(amount);
    return static_cast<int>(sum);
  }
};

TEST_F(PartPowerTest, AChosenSpareShowsHowFarItWouldMoveThePowerOfTheFittedPart) {
  const auto fitted = Get<AdmiralConfig>().GetEquipedPart(AcBow);
  ASSERT_TRUE(fitted);
  const auto spare = GivePart(602, 2, 4);
  // The new figurehead alone among the spares, so that it stands next to the fitted one.
  auto& spares = Get<AdmiralConfig>().Parts[AcBow];
  for (auto entry = spares.begin(); entry != spares.end();)
    entry = entry->first == spare->Id ? std::next(entry) : spares.erase(entry);
  const int difference = PowerOf(*spare) - PowerOf(*fitted);
  ASSERT_GT(difference, 0);

  Open(UIFormId::AdmiralConfig, AdmiralConfigFormController::Parameters{AcBow});
  m_Player.Tap("AdmiralConfig/ScrollItemRoot/#2/Button");
  m_Player.ExpectText("AdmiralConfig/BattlePowerNum",
                      "Power " + NumberFormatUtils::FormatNum(static_cast<float>(difference)));
  m_Player.ExpectVisible("AdmiralConfig/PowerUp");
  m_Player.ExpectHidden("AdmiralConfig/PowerDown");
}

TEST_F(PartPowerTest, AForgedPartShowsWhatItAddsToThePowerOfTheFittedOne) {
  const auto fitted = Get<AdmiralConfig>().GetEquipedPart(AcDeck);
  ASSERT_TRUE(fitted);
  const auto forged = GivePart(101, 1, 0);
  Open(UIFormId::SmithyManuResult, SmithyManuResultFormController::Parameters{forged->Id});
  m_Player.ExpectText("SmithyManuResult/PowerLabel", Format("Power: {0}", PowerOf(*forged) - PowerOf(*fitted)));
}

// A forged part of just the fitted one's power moves it by nothing, which counts as no loss: the arrow points up and
// the figure is green. The deck forged from the fitted one's material and strengthened as far has its power.
TEST_F(PartPowerTest, AForgedPartOfTheFittedOnesPowerShowsNoLoss) {
  const auto fitted = Get<AdmiralConfig>().GetEquipedPart(AcDeck);
  ASSERT_TRUE(fitted);
  const auto forged = GivePart(101, 2, fitted->Level);
  ASSERT_EQ(PowerOf(*forged), PowerOf(*fitted));
  Open(UIFormId::SmithyManuResult, SmithyManuResultFormController::Parameters{forged->Id});
  m_Player.ExpectText("SmithyManuResult/PowerLabel", "Power: 0");
  m_Player.ExpectTint("SmithyManuResult/PowerLabel", "#3F9B4F");
  m_Player.ExpectVisible("SmithyManuResult/powerUp");
  m_Player.ExpectHidden("SmithyManuResult/powerDown");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
