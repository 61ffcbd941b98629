// The events and draws that show a captain read his card by the id his row gives it, which the sample tables make
// the captain's own: here every card's id is another, so that one read by the captain's id shows.
#include <gtest/gtest.h>

#include <string>

#include "base/Enum.h"
#include "data/LootResult.h"
#include "economy/activities/ActivitySevenDayWelfareFormController.h"
#include "economy/draw/LuckDrawShowtimeFormController.h"
#include "economy/purchase/ActivityChargeFormController.h"
#include "heroes/HeroCardIds.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/economy/Purchase.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using HeroCardsTest = hero_card_ids::Fixture;

// The hoard's featured captain, Ondine, is of the first rarity.
TEST_F(HeroCardsTest, TheHoardNamesItsCaptainFromHisCard) {
  Open(UIFormId::ActivityCharge, ActivityChargeFormController::Sample());
  m_Player.ExpectText("ActivityCharge/HeroName", "Ondine");
  m_Player.ExpectPicture("ActivityCharge/HeroQuility", "*/ANewUI/HeroView_01_Arcstatic.png");
}

// The seven days' second gives captain 9, whose card is of the eighth rarity's frame.
TEST_F(HeroCardsTest, TheSevenDaysFrameTheirCaptainByHisCard) {
  Open(UIFormId::ActivitySevenDayWelfare, ActivitySevenDayWelfareFormController::Sample());
  m_Player.ExpectPicture("ActivitySevenDayWelfare/ImgQulity", "*/ANewUI/HeroView_08_Arcstatic.png");
}

// A draw that deals only shards of the rarest captain (16, whose shards are item 4216) glows in the many colours, as
// his card's rarity asks.
TEST_F(HeroCardsTest, ARevealOfShardsGlowsForTheirCaptainsCard) {
  constexpr int kRarestCaptainsShards = 4216;
  const auto shards = LuckDrawReward::FromLoot(
      Msg::PbLootResult({.Id = kRarestCaptainsShards, .Type = EnumValue(LootGoodsType::SlgheroFragment), .Num = 10}),
      false);
  Open(UIFormId::LuckDrawShowtime, LuckDrawShowtimeFormController::Parameters{shards});
  m_Player.Advance(2);
  m_Player.Drag({300, 900}, {800, 1100});
  bool sawColours = false;
  for (int frame = 0; frame < 100 && IsOpen(UIFormId::LuckDrawShowtime); ++frame) {
    const auto colours = m_Player.Find("LuckDrawShowtime/EFF_chouka_shu_caise");
    sawColours = sawColours || (colours && colours->ActiveInHierarchy());
    m_Player.Advance(0.1f);
  }
  EXPECT_TRUE(sawColours);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
