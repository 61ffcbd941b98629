#include <string>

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
inline namespace VELMORA_UNITY_ID {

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

// Each plus beside a figure sells what it lacks and the server fills it. The veteran's hunt spent five of his 148
// action points, at half a point a diamond: ten. His experience stands at 8,000 of level 25's 24,000, at ten a diamond:
// 1,600, with which he rises to level 26 and none of its 25,000.
TEST_F(AdmiralMainTest, EachPlusBuysWhatItsFigureLacksForDiamonds) {
  struct Case {
    const char* Plus;
    const char* Figure;
    const char* Before;
    const char* Price;
    const char* After;
    const char* Request;
    int64_t DiamondsLeft;
  };
  Server("action-power -5");
  Server("money MtDiamond 2000");
  Open(UIFormId::AdmiralMain);
  for (const auto& [plus, figure, before, price, after, request, diamondsLeft] : {
           Case{"AddPowerBtn", "ActionPowerText", "143/148", "10", "148/148", "NcQuickBuyPowerAction", 1990},
           Case{"AddExpBtn", "ExpText", "8000/24K", "1600", "0/25K", "NcQuickBuyExp", 390},
       }) {
    SCOPED_TRACE(plus);
    m_Player.ExpectText(std::string("AdmiralMain/") + figure, before);
    m_Player.Tap(std::string("AdmiralMain/") + plus);
    m_Player.WaitOpen("QuickBuy");
    m_Player.ExpectText("QuickBuy/ResourceNum_Txt", before);
    m_Player.ExpectText("QuickBuy/Content/#1/Price_Txt", price);
    m_Player.Tap("QuickBuy/Content/#1/Buy_Btn");
    m_Player.WaitClosed("QuickBuy");
    EXPECT_EQ(CountSent(request), 1);
    m_Player.ExpectText(std::string("AdmiralMain/") + figure, after);
    EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond), diamondsLeft);
  }
  m_Player.ExpectText("AdmiralMain/LabLevel", "Level 26");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
