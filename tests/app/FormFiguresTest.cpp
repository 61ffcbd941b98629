// The figures that forms work out from the tables and the captain's state, each worked out here again from the same
// rows, so that a form that reads the wrong column, the wrong grade or the wrong side fails.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/support/ClientFixture.h"
#include "app/support/FormSamples.h"
#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRRechargegift.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSpeedaddition.h"
#include "data/rows/DRUnionshop.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserAttr.h"
#include "panels/items/ShopGoods.h"
#include "social/reports/SLGPlayerBattleReportFormController.h"
#include "ui/UIExtension.h"
#include "world/march/MarchFormController.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class FormFiguresTest : public ClientFixture {
 protected:
  void Open(UIFormId form, const UserData& userData) {
    UIExtension::OpenUIForm(form, userData);
    m_Player.WaitOpen(std::string(EnumName(form)));
    m_Player.Advance(0.5f);
  }

  std::string TextOf(const std::string& element) {
    const auto object = m_Player.Find(element);
    std::string all;
    for (const auto& text : object->GetComponentsInChildren<Text>()) {
      if (text->Object().ActiveInHierarchy() && !text->GetText().empty())
        all += (all.empty() ? "" : " ") + text->GetText();
    }
    return all;
  }
};

// The alliance shop prices each of its goods at the row's sum of alliance coins, beside the item's name and
// description.
TEST_F(FormFiguresTest, TheAllianceShopPricesEachRowAtItsSum) {
  Open(UIFormId::Shop, EShopType::StLeagueShop);
  std::vector<std::pair<const DRUnionshop*, const DRSlgprop*>> expected;
  for (const DRUnionshop& row : TableMgr::Rows<DRUnionshop>()) {
    const auto item = TableMgr::FindDataRow<DRSlgprop>(row.ItemId);
    if (item && item->Page == 0) expected.emplace_back(&row, &*item);
  }
  ASSERT_GE(expected.size(), 2u);
  m_Player.ExpectRows("Shop/ShopItemContent", static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& [goods, item] = expected[i];
    const std::string cell = Format("Shop/ShopItemContent/#{0}/", i + 1);
    EXPECT_EQ(TextOf(cell + "CurrencyNum"), std::to_string(goods->MoneyNum)) << i;
    EXPECT_EQ(TextOf(cell + "Name"), item->Name.Val()) << i;
    EXPECT_EQ(TextOf(cell + "Desc"), item->Des.Val()) << i;
  }
}

// A hero's command is his level's figure for his grade: the first of the row for the rarest.
TEST_F(FormFiguresTest, AHerosCommandIsHisLevelsFigureForHisGrade) {
  const auto& hero = *ModelManager::Get<UserHeros>().HerosDict().begin()->second;
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(TableMgr::GetDataRow<DRMainhero>(hero.TableId)->Avatarid);
  const auto rows = TableMgr::Rows<DRHerolevelup>();
  const auto level = std::ranges::find(rows, hero.Level, &DRHerolevelup::Level);
  ASSERT_NE(level, rows.end());
  const std::string command = std::to_string(level->Command.at(card->UR - 1));

  Open(UIFormId::HeroTrain, hero.TableId);
  EXPECT_EQ(TextOf("HeroTrain/LabCurCommand"), command);
  Open(UIFormId::HeroDetails,
       HeroDetailOpenParam{
           .HeroId = hero.TableId, .HeroList = {hero.TableId}, .OpenType = OpenHeroDetailType::HeroList});
  EXPECT_EQ(TextOf("HeroDetails/LabCommander"), command);
  UIExtension::CloseUIForm(UIFormId::HeroDetails);
  const auto next = std::ranges::find(rows, hero.Level + 1, &DRHerolevelup::Level);
  if (next != rows.end()) {
    m_Player.ExpectText("HeroTrain/LabLaterCommand",
                        Format("+{0}", next->Command.at(card->UR - 1) - level->Command.at(card->UR - 1)));
  }
}

// The barracks show the life and attack of the level picked, each from that soldier's row.
TEST_F(FormFiguresTest, TheBarracksShowASoldiersLifeAndAttackFromHisRow) {
  Open(UIFormId::SLGProduceSoldier, Msg::TechnologyAttributeType::EtUnlockSwordsman);
  const auto rows = TableMgr::Rows<DRSoldier>();
  // The swordsmen are the first kind; their life and attack differ, so that one shown for the other is seen.
  const int level = std::stoi(TextOf("SLGProduceSoldier/SoldierLevelInputField"));
  const auto soldier =
      std::ranges::find_if(rows, [&](const DRSoldier& row) { return row.Type == 1 && row.TypeLevel == level; });
  ASSERT_NE(soldier, rows.end()) << level;
  ASSERT_NE(soldier->Hp, soldier->Attack);
  m_Player.ExpectHidden("SLGProduceSoldier/AddLifeAttr_Txt");
  m_Player.ExpectHidden("SLGProduceSoldier/AddAttackAttr_Txt");
  EXPECT_EQ(TextOf("SLGProduceSoldier/LifeAttr_Txt"), std::to_string(soldier->Hp));
  EXPECT_EQ(TextOf("SLGProduceSoldier/AttackAttr_Txt"), std::to_string(soldier->Attack));
}

// A hunt's sailing time is its length over the slowest soldier's speed, at the hunting pace and with the captain's
// bonuses for a voyage and for a hunt.
TEST_F(FormFiguresTest, AHuntsSailingTimeIsItsLengthOverTheSlowestPace) {
  // Only the first swordsmen are aboard, so theirs is the slowest pace.
  for (const DRSoldier& soldier : TableMgr::Rows<DRSoldier>())
    m_Client.ServerCommand(Format("soldiers {0} {1} 0", soldier.Id, soldier.Id == 101 ? 300 : 0));
  m_Player.Advance(0.5f);
  const auto hunt = MarchFormController::Sample();
  Open(UIFormId::March, hunt);
  m_Player.Tap("March/FleetTab2");
  m_Player.Tap("March/QuickSelect");
  if (TextOf("March/SelectedArmyCount") == "0") m_Player.Tap("March/QuickSelect");
  m_Player.ExpectText("March/SelectedArmyCount", "300");
  const auto& attr = ModelManager::Get<UserAttr>();
  const float slowest = TableMgr::GetDataRow<DRSoldier>(101)->Speed;
  const float pace = TableMgr::GetDataRow<DRSpeedaddition>(1)->Killmonsterspeed * slowest *
                     (1 + attr.GetMarchSpeedUp() + attr.GetMonsterMarchSpeedUp());
  const int seconds = std::max(static_cast<int>(hunt.TotalLength / pace), 1);
  EXPECT_THAT(TextOf("March"), HasSubstr(Format("Sailing time: 00:00:{0:D2}", seconds)));
}

// A diamond pack shows the diamonds that it gives, a figure a digit.
TEST_F(FormFiguresTest, ARechargePackShowsTheDiamondsItGives) {
  Open(UIFormId::RechargeGiftPack, SampleFor(UIFormId::RechargeGiftPack));
  const std::string title = TextOf("RechargeGiftPack/Content/#1/TitleText");
  const auto gifts = TableMgr::Rows<DRRechargegift>();
  const auto gift =
      std::ranges::find_if(gifts, [&](const DRRechargegift& row) { return row.GiftName.GetString() == title; });
  ASSERT_NE(gift, gifts.end()) << title;
  const std::string count = std::to_string(gift->DiamondCount);
  m_Player.ExpectRows("RechargeGiftPack/Content/#1/RewardNumList", static_cast<int>(count.size()));
  for (size_t i = 0; i < count.size(); ++i) {
    const auto image =
        m_Player.Find(Format("RechargeGiftPack/Content/#1/RewardNumList/#{0}", i + 1))->GetComponent<Image>();
    ASSERT_TRUE(image && image->GetSprite());
    EXPECT_THAT(image->GetSprite()->Name, HasSubstr(Format("{0}_04", std::string(1, count[i])))) << i;
  }
}

// Each side of a battle report counts the wounded of its own soldiers.
TEST_F(FormFiguresTest, EachSideOfABattleReportCountsItsOwnWounded) {
  const auto report = SLGPlayerBattleReportFormController::Sample();
  const auto wounded = [](const Msg::PbArmy& army) {
    int sum = 0;
    for (const Msg::PbSoldier& soldier : army.Soldiers) sum += soldier.Injury;
    return std::to_string(sum);
  };
  Open(UIFormId::SLGPlayerBattleReport, report);
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Friend/InjuryNum"), wounded(report.Battle.OrDefault().Intruder.OrDefault()));
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Enemy/InjuryNum"), wounded(report.Battle.OrDefault().Defender.OrDefault()));
}

}  // namespace
}  // namespace velmora
