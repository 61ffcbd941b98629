// The figures that forms work out from the tables and the captain's state, each worked out here again from the same
// rows, so that a form that reads the wrong column, the wrong grade or the wrong side fails.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/support/ClientFixture.h"
#include "app/support/FormSamples.h"
#include "base/Format.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRRechargegift.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSpeedaddition.h"
#include "data/rows/DRUnionshop.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/college/CollegeTechUpgradeFormController.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/explore/ForceManager.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/heroes/UserHeros.h"
#include "models/mail/MailList.h"
#include "models/player/UserAttr.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/items/ShopGoods.h"
#include "social/alliance/LegionFormController.h"
#include "social/mail/MailUtils.h"
#include "social/reports/SLGPlayerBattleReportFormController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/city/Clinic.h"
#include "ui/ids/city/Hall.h"
#include "ui/ids/city/Training.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/economy/Purchase.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/heroes/College.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/social/Reports.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Npccity.h"
#include "world/march/MarchFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;

class FormFiguresTest : public ClientFixture {
 protected:
  void Open(FormId form, const UserData& userData) {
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
  // Beside it, his life, attack and wits start from his row, before what his gear adds.
  const auto mainhero = TableMgr::GetDataRow<DRMainhero>(hero.TableId);
  const std::pair<const char*, int> bases[] = {
      {"HP_Number", mainhero->Blood}, {"Attack_Number", mainhero->Achieve}, {"Intelligence_Number", mainhero->Intel}};
  ASSERT_NE(mainhero->Blood, mainhero->Achieve);
  for (const auto& [element, base] : bases) {
    const std::string shown = TextOf(Format("HeroDetails/{0}", element));
    EXPECT_EQ(shown.substr(0, shown.find(' ')), std::to_string(base)) << element;
  }
  UIExtension::CloseUIForm(UIFormId::HeroDetails);
  const auto next = std::ranges::find(rows, hero.Level + 1, &DRHerolevelup::Level);
  if (next != rows.end()) {
    m_Player.ExpectText("HeroTrain/LabLaterCommand",
                        Format("+{0}", next->Command.at(card->UR - 1) - level->Command.at(card->UR - 1)));
  }
}

// The barracks show each kind's figures at the level picked, from that soldier's row, with what the veteran's
// captaincy gives the kind: attack, life and load outright, the attack's and life's shares as marks beside them, and
// the most that one order may hold, the places of the constants and the research with the kind's own, times the
// kind's rate. Each kind has bonuses of its own, so that one kind given another's, or none, reads otherwise. The
// parts that his admiral wears add to two kinds' attack: the embolon 26 and three extras of 20 to the swordsmen's (89
// with the captaincy's 3), the cannon 26 to the artillery's (32 with its 6).
TEST_F(FormFiguresTest, TheBarracksShowEachKindsRowWithItsOwnBonuses) {
  using Msg::TechnologyAttributeType;
  struct Case {
    TechnologyAttributeType Tab;
    int Type;
    int Attack, Life, Load;
    const char *AttackShare, *LifeShare;
    int Places;
    float Rate;
  };
  const Case cases[] = {
      {TechnologyAttributeType::EtUnlockSwordsman, 1, 89, 7, 2, "+10.00%", "+15.00%", 10, 1.125f},
      {TechnologyAttributeType::EtUnlockMusketeers, 2, 4, 8, 3, "+11.00%", "+16.00%", 20, 1.25f},
      {TechnologyAttributeType::EtUnlockGrenades, 3, 5, 9, 4, "+12.00%", "+17.00%", 30, 1.375f},
      {TechnologyAttributeType::EtUnlockGunner, 4, 32, 10, 5, "+13.00%", "+18.00%", 40, 1.5f},
  };
  const float places =
      GetFloatConst(TableConst::TrainingLimit) +
      static_cast<float>(CollegeTechMgr::GetAttributeValue(TechnologyAttributeType::EtSoldersProductMax));
  const auto rows = TableMgr::Rows<DRSoldier>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    Open(UIFormId::SLGProduceSoldier, c.Tab);
    m_Player.Type("SLGProduceSoldier/SoldierLevelInputField", "1");
    const auto soldier =
        std::ranges::find_if(rows, [&](const DRSoldier& row) { return row.Type == c.Type && row.TypeLevel == 1; });
    ASSERT_NE(soldier, rows.end());
    // Life and attack differ, so that one shown for the other is seen.
    ASSERT_NE(soldier->Hp + c.Life, soldier->Attack + c.Attack);
    EXPECT_EQ(TextOf("SLGProduceSoldier/AttackAttr_Txt"), std::to_string(soldier->Attack + c.Attack));
    EXPECT_EQ(TextOf("SLGProduceSoldier/LifeAttr_Txt"), std::to_string(soldier->Hp + c.Life));
    EXPECT_EQ(TextOf("SLGProduceSoldier/WeightBearingAttr_Txt"), std::to_string(soldier->WeightBearing + c.Load));
    EXPECT_EQ(TextOf("SLGProduceSoldier/AddAttackAttr_Txt"), c.AttackShare);
    EXPECT_EQ(TextOf("SLGProduceSoldier/AddLifeAttr_Txt"), c.LifeShare);
    EXPECT_EQ(TextOf("SLGProduceSoldier/AddWeightAttr_Txt"), Format("+{0}", c.Load));
    // The form opens on the most that one order may hold.
    EXPECT_EQ(TextOf("SLGProduceSoldier/SoldierNumInputField"),
              std::to_string(static_cast<int>(c.Rate * (places + static_cast<float>(c.Places)))));
    UIExtension::CloseUIForm(UIFormId::SLGProduceSoldier);
    m_Player.WaitClosed("SLGProduceSoldier");
  }
}

// An order's bill: each resource the soldier's cost times the count less the captain's reduction, the wait his
// training time times the count, and the diamonds to skip it so many for each minute begun of the wait that the
// research leaves.
TEST_F(FormFiguresTest, ATrainingOrdersBillIsTheSoldiersRowTimesTheCount) {
  constexpr int kCount = 15;
  Open(UIFormId::SLGProduceSoldier, Msg::TechnologyAttributeType::EtUnlockSwordsman);
  m_Player.Type("SLGProduceSoldier/SoldierLevelInputField", "1");
  m_Player.Type("SLGProduceSoldier/SoldierNumInputField", std::to_string(kCount));
  const DRSoldier& soldier = *TableMgr::GetDataRow<DRSoldier>(101);
  const auto clock = [](int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  };
  // The veteran's research takes an eighth off each resource of the bill, rounded up: 15 swordsmen at 30 fish are
  // 393.75 fish, a bill of 394, and at 10 wood 131.25, a bill of 132.
  const std::pair<const char*, int> bills[] = {{"FishNum_Txt", soldier.NeedFish},
                                               {"IronNum_Txt", soldier.NeedIron},
                                               {"WoodNum_Txt", soldier.NeedWood},
                                               {"StoneNum_Txt", soldier.NeedStone}};
  for (const auto& [element, ofOne] : bills) {
    const int64_t bill = (ofOne * kCount * 7 + 7) / 8;
    EXPECT_EQ(TextOf(Format("SLGProduceSoldier/{0}", element)), NumberFormatUtils::FormatNum2String(bill)) << element;
  }
  EXPECT_EQ(TextOf("SLGProduceSoldier/FishNum_Txt"), "394");
  EXPECT_EQ(TextOf("SLGProduceSoldier/WoodNum_Txt"), "132");
  EXPECT_EQ(TextOf("SLGProduceSoldier/OriginalTimeTxt"), clock(soldier.BirthSpeed * kCount));
  // The veteran's swordsmen train a quarter faster, and his research takes its own thousandths off on top: of the
  // 60 s of 15 swordsmen at 4 s, three quarters less the research's share, cut to whole seconds.
  const float researched =
      static_cast<float>(CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtSolderProductSpeed)) / 1000;
  const int seconds =
      std::max(static_cast<int>((0.75f - researched) * static_cast<float>(soldier.BirthSpeed * kCount)), 0);
  EXPECT_LT(seconds, 45);
  EXPECT_EQ(TextOf("SLGProduceSoldier/ActualTimeTxt"), clock(seconds));
  EXPECT_EQ(TextOf("SLGProduceSoldier/ImmediatelyDiamond_Num"),
            NumberFormatUtils::FormatNum2String(static_cast<int64_t>(GetFloatConst(TableConst::SpeedUpDiamonds) *
                                                                     std::ceil(static_cast<float>(seconds) / 60))));
  // The server trains them for as long.
  m_Player.Tap("SLGProduceSoldier/ProduceSoldier_Btn");
  m_Player.WaitClosed("SLGProduceSoldier");
  m_Player.Advance(0.5f);
  const auto training = ModelManager::Get<ProduceSoldierModel>().GetProduceSoldier(Msg::ESoldierType::StSwordsman);
  ASSERT_TRUE(training);
  EXPECT_EQ(training->SoldierNum, kCount);
  EXPECT_EQ(training->TotalSecond, seconds);
}

// The city hall counts every soldier, the wounded among them, and those at home out of the fit; each resource earns
// its own base income.
TEST_F(FormFiguresTest, TheCityHallCountsTheWoundedAndEarnsEachResourcesIncome) {
  for (const DRSoldier& soldier : TableMgr::Rows<DRSoldier>()) {
    const bool first = soldier.Id == 101;
    m_Client.ServerCommand(Format("soldiers {0} {1} {2}", soldier.Id, first ? 300 : 0, first ? 20 : 0));
  }
  m_Player.Advance(1);
  Open(UIFormId::CityHall, SampleFor(UIFormId::CityHall));
  EXPECT_EQ(TextOf("CityHall/TotalArmy_Txt"), "320");
  EXPECT_EQ(TextOf("CityHall/Soldier_Txt"), "300/300");
  const std::pair<const char*, TableConst> incomes[] = {{"IncomeFishPerHour_Txt", TableConst::BaseIncomeFish},
                                                        {"IncomePerHour_Txt", TableConst::BaseIncomeWood},
                                                        {"IncomeStonePerHour_Txt", TableConst::BaseIncomeStone},
                                                        {"IncomeIronPerHour_Txt", TableConst::BaseIncomeIron}};
  for (const auto& [element, income] : incomes) {
    EXPECT_EQ(TextOf(Format("CityHall/{0}", element)), NumberFormatUtils::FormatNum(GetFloatConst(income))) << element;
  }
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

// A side's dead are what its rounds lost, its survivors the rest, and what it destroyed the other side's losses.
TEST_F(FormFiguresTest, ABattleReportsDeadAreWhatItsRoundsLost) {
  const auto report = SLGPlayerBattleReportFormController::Sample();
  const Msg::PbBattle& battle = report.Battle.OrDefault();
  const auto lost = [](const std::vector<Msg::PbRound>& rounds) {
    int sum = 0;
    for (const Msg::PbRound& round : rounds) {
      for (const Msg::PbSoldier& soldier : round.Soldiers) sum += soldier.Health;
    }
    return sum;
  };
  const auto health = [](const Msg::PbArmy& army) {
    int sum = 0;
    for (const Msg::PbSoldier& soldier : army.Soldiers) sum += soldier.Health;
    return sum;
  };
  // The viewer sailed in, so his panel is the intruder's.
  const int ownLoss = lost(battle.IntruderRounds);
  const int enemyLoss = lost(battle.DefenderRounds);
  ASSERT_NE(ownLoss, enemyLoss);
  Open(UIFormId::SLGPlayerBattleReport, report);
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Friend/DeadNum"), std::to_string(ownLoss));
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Friend/DestoryNum"), std::to_string(enemyLoss));
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Friend/SurvivalNum"),
            std::to_string(health(battle.Intruder.OrDefault()) - ownLoss));
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Enemy/DeadNum"), std::to_string(enemyLoss));
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Enemy/DestoryNum"), std::to_string(ownLoss));
  EXPECT_EQ(TextOf("SLGPlayerBattleReport/Enemy/SurvivalNum"),
            std::to_string(health(battle.Defender.OrDefault()) - enemyLoss));
}

// A hunt's report counts, over the kinds that sailed, all that sailed, the wounded and the fit that came back, the
// dead (neither), and the loss (the dead and the wounded).
TEST_F(FormFiguresTest, AHuntsReportCountsTheFleetBeforeAndAfter) {
  ReceiveSampleMail(m_Client, m_Player);
  const auto head = MailList::ToMailHead(MailUtils::NewestRead(Msg::EMailType::KillMonsterReport));
  ASSERT_TRUE(head);
  const auto body = MailUtils::GetMailBody<Msg::PbKillMonsterReportBody>(Msg::EMailType::KillMonsterReport, head->Id);
  ASSERT_TRUE(body);
  const Msg::PbReportArmy& army = body->AttackTeam.OrDefault().Armies.at(0);
  int total = 0, wounded = 0, fit = 0;
  for (const Msg::PbSoldier& was : army.Before.OrDefault().Soldiers) {
    total += was.Health;
    for (const Msg::PbSoldier& is : army.After.OrDefault().Soldiers) {
      if (is.TableId != was.TableId) continue;
      wounded += is.Injury;
      fit += is.Health;
    }
  }
  ASSERT_GT(wounded, 0);
  Open(UIFormId::SLGKillMonsterReport, SampleFor(UIFormId::SLGKillMonsterReport));
  EXPECT_EQ(TextOf("SLGKillMonsterReport/User/Total"), std::to_string(total));
  EXPECT_EQ(TextOf("SLGKillMonsterReport/User/Injure"), std::to_string(wounded));
  EXPECT_EQ(TextOf("SLGKillMonsterReport/User/Survival"), std::to_string(fit));
  EXPECT_EQ(TextOf("SLGKillMonsterReport/User/Death"), std::to_string(total - fit - wounded));
  EXPECT_EQ(TextOf("SLGKillMonsterReport/User/Loss"), std::to_string(total - fit));
}

// Each level of the admiral's list shows that level's row: action power, its recovery, the free speed-up, the
// treasure and the talent points.
TEST_F(FormFiguresTest, TheAdmiralsLevelsShowTheirRows) {
  const int level = ModelManager::Get<UserInfo>().UserLevel;
  const auto rows = TableMgr::Rows<DRMainlord>();
  const auto row = std::ranges::find(rows, level, &DRMainlord::Level);
  ASSERT_NE(row, rows.end());
  Open(UIFormId::AdmiralLevel, {});
  const std::string cell = Format("AdmiralLevel/=Level {0}/../../", level);
  EXPECT_EQ(TextOf(cell + "LabActionPonit"), std::to_string(row->Activ));
  EXPECT_EQ(TextOf(cell + "LabActionRecovery"), std::to_string(row->Activnum));
  EXPECT_EQ(TextOf(cell + "LabTreasure"), std::to_string(row->TreasureNum));
  EXPECT_EQ(TextOf(cell + "LabGift"), std::to_string(row->TalentPoint));
  const int free = row->FreeAcceleration;
  EXPECT_EQ(TextOf(cell + "LabFreeSpeedup"), Format("{0:D2}:{1:D2}:{2:D2}", free / 3600, free / 60 % 60, free % 60));
}

// The clinic bills a cure by its soldiers' rows: each resource a share of what training them costs, and diamonds for
// the time, a share of training's, at so many a minute begun.
TEST_F(FormFiguresTest, TheClinicBillsACureByTheSoldiersRows) {
  constexpr int kWounded = 130;
  for (const DRSoldier& soldier : TableMgr::Rows<DRSoldier>())
    m_Client.ServerCommand(Format("soldiers {0} 0 {1}", soldier.Id, soldier.Id == 101 ? kWounded : 0));
  m_Player.Advance(1);
  const DRSoldier& soldier = *TableMgr::GetDataRow<DRSoldier>(101);
  const auto& attr = ModelManager::Get<UserAttr>();
  const auto need = [&](int costOfOne) {
    const float ofOne = soldier.TreatmentResource * static_cast<float>(costOfOne);
    return static_cast<int64_t>(std::ceil(attr.GetClinicResConsumeDes() * (ofOne * static_cast<float>(kWounded))));
  };
  const float seconds =
      soldier.TreatmentTime * static_cast<float>(soldier.BirthSpeed * kWounded) * attr.GetCureSpeedUp();
  const auto diamonds = static_cast<int64_t>(GetFloatConst(TableConst::SpeedUpDiamonds) * std::ceil(seconds / 60));
  ASSERT_GT(need(soldier.NeedFish), 0);

  Open(UIFormId::CityClinicCure, {});
  m_Player.ExpectText("CityClinicCure/Text2", Format("{0}/*", kWounded));
  const std::pair<const char*, int> bills[] = {{"Currency1", soldier.NeedFish},
                                               {"Currency2", soldier.NeedIron},
                                               {"Currency3", soldier.NeedWood},
                                               {"Currency4", soldier.NeedStone}};
  for (const auto& [line, costOfOne] : bills) {
    EXPECT_THAT(TextOf(Format("CityClinicCure/{0}/Num_Txt", line)),
                testing::EndsWith("/" + NumberFormatUtils::FormatNum2String(need(costOfOne))))
        << line;
  }
  // The veteran holds enough of each, so no diamonds stand in for a shortage.
  EXPECT_EQ(TextOf("CityClinicCure/DiamondsNum"), NumberFormatUtils::FormatNum2String(diamonds));
}

// A port's shares on offer are what its forces do not hold, and a stake costs a fiftieth of its capital.
TEST_F(FormFiguresTest, APortOffersTheSharesItsForcesDoNotHold) {
  constexpr int kPort = 1;
  double held = 0;
  for (const auto& [force, share] : ForceManager::ForcesOfCity(kPort)) held += share;
  const int64_t capital = ForceManager::CapitalOfCity(kPort);
  ASSERT_GT(held, 0);
  ASSERT_GT(capital, 0);
  Open(UIFormId::Invest, kPort);
  EXPECT_EQ(TextOf("Invest/Capital"), NumberFormatUtils::FormatNum2String(static_cast<float>(capital)));
  EXPECT_EQ(TextOf("Invest/Available"), Format("{0:n2}%", (1 - held) * 100));
  EXPECT_EQ(TextOf("Invest/Price"),
            NumberFormatUtils::FormatNum2String(static_cast<float>(std::llround(capital / 50.0))));
}

// A line to the whole world costs the diamonds that the constants name.
TEST_F(FormFiguresTest, AWorldLineCostsTheConstantsDiamonds) {
  Open(UIFormId::Chat, SampleFor(UIFormId::Chat));
  m_Player.Tap("Chat/WorldTab");
  m_Player.ExpectVisible("Chat/CoinNum");
  EXPECT_EQ(TextOf("Chat/CoinNum"), std::to_string(GetIntConst(TableConst::WorldChatDiamonds)));
}

// A rally's fleet row counts the soldiers of every kind that it brings.
TEST_F(FormFiguresTest, ARallysFleetCountsAllItsSoldiers) {
  const auto legion = LegionFormController::Sample();
  ASSERT_FALSE(legion.Armies.empty());
  int soldiers = 0;
  for (const int count : legion.Armies.front().SoldierCounts) soldiers += count;
  ASSERT_GE(legion.Armies.front().SoldierCounts.size(), 2u);
  Open(UIFormId::Legion, legion);
  EXPECT_EQ(TextOf("Legion/ArmyContainer/#1/TroopsCount"), Format("{0} soldiers", soldiers));
}

// A research lists each attribute that it raises, by its row's amount, in the row's order.
TEST_F(FormFiguresTest, AResearchListsItsRowsEffects) {
  const auto sample = CollegeTechUpgradeFormController::Sample();
  const auto row = TableMgr::GetDataRow<DRResearchtree>(sample.Id);
  ASSERT_GE(row->attributes.size(), 2u);
  Open(UIFormId::CollegeTechUpgrade, sample);
  const std::string effects = TextOf("CollegeTechUpgrade/des");
  size_t at = 0;
  for (const auto& attribute : row->attributes) {
    if (attribute.AttributesType == -1) continue;
    at = effects.find(Format("+{0}", attribute.AttributesValue), at);
    ASSERT_NE(at, std::string::npos) << attribute.AttributesValue << " in " << effects;
    ++at;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
