#include "base/Enum.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlord.h"
#include "heroes/admiral/AdmiralMainFormController.h"
#include "messages/Building.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

class AdmiralMainTest : public ScreenFixture {};

// The admiral's ship is drawn as the city hall's stage builds her, and is drawn again when the hall rises, not when
// another building does.
TEST_F(AdmiralMainTest, TheShipIsDrawnAgainWhenTheHallRises) {
  using LevelUp = WorldEvents::EABuildingLevelUp;
  Open(UIFormId::AdmiralMain);
  m_Player.ExpectPicture("AdmiralMain/ShipConfigBG", "*/GalleonGold512.png");
  // The first stage's hall builds a galleon of sand.
  Get<CollegeTech>().CurResearchGroup = 1;
  LevelUp::FireNow({.Type = EnumValue(Msg::EBuildingType::BtSmithy), .NewLevel = 2, .Immediate = true});
  m_Player.Advance(0.2f);
  m_Player.ExpectPicture("AdmiralMain/ShipConfigBG", "*/GalleonGold512.png");
  LevelUp::FireNow({.Type = EnumValue(Msg::EBuildingType::BtCityHall), .NewLevel = 2, .Immediate = true});
  m_Player.ExpectPicture("AdmiralMain/ShipConfigBG", "*/GalleonSand512.png");
}

// The action power's bar is blue up to the admiral level's most, that most itself included, and red beyond it.
TEST_F(AdmiralMainTest, TheActionPowerBarTurnsRedOnlyPastItsMost) {
  const int most = TableMgr::GetDataRow<DRMainlord>(Get<UserInfo>().UserLevel)->Activ;
  for (const int power : {most, most + 1}) {
    SCOPED_TRACE(power);
    Get<UserActionPower>().ActionPowerValue = power;
    Open(UIFormId::AdmiralMain);
    if (power > most) {
      m_Player.ExpectHidden("AdmiralMain/ActionProceBlue");
      m_Player.ExpectVisible("AdmiralMain/ActionProceRed");
    } else {
      m_Player.ExpectVisible("AdmiralMain/ActionProceBlue");
      m_Player.ExpectHidden("AdmiralMain/ActionProceRed");
    }
    UIExtension::CloseUIForm(UIFormId::AdmiralMain);
    m_Player.WaitClosed("AdmiralMain");
  }
}

// The plus beside the action power sells what a hunt spent. Five points are lacking of the veteran's 148, at half a
// point a diamond: ten diamonds, which the server takes as it fills the power back to its most.
TEST_F(AdmiralMainTest, ThePlusBuysBackTheSpentActionPowerForDiamonds) {
  Server("action-power -5");
  Server("money MtDiamond 100");
  Open(UIFormId::AdmiralMain);
  m_Player.ExpectText("AdmiralMain/ActionPowerText", "143/148");
  m_Player.Tap("AdmiralMain/AddPowerBtn");
  m_Player.WaitOpen("QuickBuy");
  m_Player.ExpectText("QuickBuy/TitleTxt", "Get Action Power");
  m_Player.ExpectText("QuickBuy/ResourceNum_Txt", "143/148");
  m_Player.ExpectText("QuickBuy/Content/#1/Price_Txt", "10");
  m_Player.Tap("QuickBuy/Content/#1/Buy_Btn");
  m_Player.WaitClosed("QuickBuy");
  EXPECT_EQ(CountSent("NcQuickBuyPowerAction"), 1);
  m_Player.ExpectText("AdmiralMain/ActionPowerText", "148/148");
  EXPECT_EQ(Get<UserActionPower>().ActionPowerValue, 148);
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond), 90);
}

}  // namespace
}  // namespace velmora
