// The great king's rules in the forms: whose rank a button confers or takes back, the notice's length, and when a
// strengthening may be bought.
#include <gmock/gmock.h>

#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRKingcityeffect.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/world/KingCityModel.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/world/Kingcity.h"
#include "world/kingcity/KingCityNoticeFormController.h"
#include "world/kingcity/KingCityRankFormController.h"
#include "world/kingcity/KingCityStrengthenListFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using RankAction = KingCityRankFormController::RankAction;

TEST(KingCityRankTest, TheButtonConfersOnThePlayerOpenedForAndRepealsOnlyFromAHolder) {
  const KingCityModel::RankInfo wren{.RankId = 2, .UserId = 7};
  const KingCityModel::RankInfo bellamy{.RankId = 3, .UserId = 8};
  const KingCityRankParam none;
  const KingCityRankParam forWren{.UserId = 7, .UserName = ForeignText("Wren")};
  struct Case {
    bool isKing;
    const KingCityRankParam& param;
    const KingCityModel::RankInfo* holder;
    RankAction expected;
  };
  const Case cases[] = {
      {true, none, nullptr, RankAction::None},      {true, none, &wren, RankAction::Repeal},
      {true, forWren, nullptr, RankAction::Confer}, {true, forWren, &bellamy, RankAction::Confer},
      {true, forWren, &wren, RankAction::Repeal},   {false, forWren, nullptr, RankAction::None},
      {false, none, &wren, RankAction::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KingCityRankFormController::ActionFor(c.isKing, c.param, c.holder), c.expected)
        << c.isKing << " " << c.param.UserId << " " << (c.holder ? c.holder->UserId : 0);
  }
}

TEST(KingCityNoticeTest, ALetterMayFollowWhileTheWeightedLengthIsUnderTheLimit) {
  EXPECT_TRUE(KingCityNoticeFormController::Accepts("abcdefghi", 10));
  EXPECT_FALSE(KingCityNoticeFormController::Accepts("abcdefghij", 10));
  // Each ideograph weighs two.
  EXPECT_TRUE(KingCityNoticeFormController::Accepts("abcd\u738b\u57ce\u516c", 11));
  EXPECT_FALSE(KingCityNoticeFormController::Accepts("abcde\u738b\u57ce\u516c", 11));
}

class KingCityFormTest : public testing::Test {
 protected:
  void SetUp() override { m_Player.WaitOpen("SLGMain", 30); }
  void TearDown() override { m_Errors.Check(); }

  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
};

using KingCityStrengthenTest = KingCityFormTest;

// Without its parameter the form names no one to confer on: it leaves the blocks as drawn and shows no holder.
TEST_F(KingCityFormTest, TheRankFormOpenedWithoutItsParameterShowsNoHolder) {
  auto& ranks = ModelManager::Get<KingCityModel>().m_Rank.m_Ranks;
  ranks[1] = {.RankId = 1, .UserId = 9, .UserName = ForeignText("Usurper"), .LeagueName = ForeignText("BRC")};
  // Opening a form that needs its value with nothing is a mistake, and the log says so.
  m_Errors.Allow("'KingCityRankFormController' needs KingCityRankParam to show anything, and was opened with nothing.");
  UIExtension::OpenUIForm(UIFormId::KingCityRank);
  m_Player.WaitOpen("KingCityRank");
  m_Player.ExpectText("KingCityRank/GreatKingArea/Name", "");
}

// An eastern king city (row 3 of kingcity.txt, of the lesser type) shows its own king and its own blessing, fish
// production, and none of the great king's buttons: not what the city of the south, row 2 of the same type, has.
TEST_F(KingCityFormTest, ALesserKingCityShowsItsOwnKingAndBlessing) {
  auto& cities = ModelManager::Get<KingCityModel>().m_KingCitys;
  cities[2] = {
      .KingCityId = 2, .ShortName = ForeignText("GUL"), .LeagueLevel = 2, .Uid = 31, .UserName = ForeignText("Gull")};
  cities[3] = {
      .KingCityId = 3, .ShortName = ForeignText("REF"), .LeagueLevel = 4, .Uid = 32, .UserName = ForeignText("Marlow")};
  UIExtension::OpenUIForm(UIFormId::KingCityInfo, TableMgr::GetDataRow<DRKingcity>(3));
  m_Player.WaitOpen("KingCityInfo");
  m_Player.ExpectText("KingCityInfo/TitleText", "Warden of the East");
  m_Player.ExpectText("KingCityInfo/KingName", "King: Marlow");
  m_Player.ExpectText("KingCityInfo/LeagueName", "Alliance: REF");
  m_Player.ExpectText("KingCityInfo/LeagueLevel", "Alliance level: 4");
  m_Player.ExpectRows("KingCityInfo/Content", 1);
  m_Player.ExpectText("KingCityInfo/Content/#1/BuffTitle", "Fish production");
  m_Player.ExpectText("KingCityInfo/Content/#1/BuffValue", "+100");
  m_Player.ExpectHidden("KingCityInfo/BtnContent");
}

// The sample's decrees last eight hours and cool down for one.
TEST_F(KingCityStrengthenTest, ABuyWaitsForTheLastEffectAndItsCoolDownAndNeedsTheDiamonds) {
  using Buy = KingCityStrengthenListFormController::EBuyType;
  const DRKingcityeffect& effect = *TableMgr::GetDataRow<DRKingcityeffect>(11);
  ASSERT_EQ(effect.EffectTime, 8 * 3600);
  KingCityModel& model = ModelManager::Get<KingCityModel>();
  const int64_t boughtAt = 1000 * kTicksPerSecond;
  model.m_Strengthen = {.StrengthenId = effect.Id, .BeginTime = boughtAt};
  model.m_KingCitys[model.GreatKingCityId] = {.BeginTime = boughtAt, .KeepTime = 7 * 24 * 3600 * kTicksPerSecond};
  const auto at = [&](int64_t seconds, int64_t diamonds = 1000) {
    return KingCityStrengthenListFormController::CheckBuyCondition(effect, boughtAt + seconds * kTicksPerSecond,
                                                                   diamonds);
  };
  constexpr int64_t kHour = 3600;
  constexpr int64_t kPeace = 7 * 24 * kHour;
  struct Case {
    int64_t Seconds;
    int64_t Diamonds;
    Buy Expected;
  };
  // Each bound is met exactly and missed by a second or a diamond: the decree ends at eight hours, its cool-down at
  // nine, it costs 1000 diamonds, and one that would outlast the city's peace is still offered.
  for (const auto& [seconds, diamonds, expected] : {
           Case{10, 1000, Buy::EError_Strengthing},
           Case{8 * kHour - 1, 1000, Buy::EError_Strengthing},
           Case{8 * kHour, 1000, Buy::EError_CdCooling},
           Case{8 * kHour + 70, 1000, Buy::EError_CdCooling},
           Case{9 * kHour - 1, 1000, Buy::EError_CdCooling},
           Case{9 * kHour, 1000, Buy::ESuccess_Perfect},
           Case{9 * kHour, 999, Buy::EError_NotEnoughDiamond},
           Case{kPeace - 8 * kHour, 1000, Buy::ESuccess_Perfect},
           Case{kPeace - 8 * kHour + 1, 1000, Buy::ESuccess_NotEnoughRemaining},
           Case{kPeace, 1000, Buy::ESuccess_NotEnoughRemaining},
       }) {
    EXPECT_EQ(at(seconds, diamonds), expected) << seconds << " s, " << diamonds << " diamonds";
  }
}

// A decree lasts eight hours and the throne then waits one (constant 187, 3600 seconds) before the next: bought eight
// hours and ten minutes ago, fifty minutes are left to wait. Both forms show the same timer.
TEST_F(KingCityStrengthenTest, TheTimerCountsTheDecreeAndThenItsCoolDown) {
  KingCityModel& model = ModelManager::Get<KingCityModel>();
  const auto boughtSecondsAgo = [&](int64_t seconds) {
    model.m_Strengthen = {.StrengthenId = 11, .BeginTime = TimeHelper::ClientTicks() - seconds * kTicksPerSecond};
  };
  const auto open = [&](FormId form, const UserData& with = {}) {
    UIExtension::CloseUIForm(form);
    UIExtension::OpenUIForm(form, with);
    m_Player.WaitOpen(std::string(EnumName(form)));
  };
  boughtSecondsAgo(10 * 60);
  open(UIFormId::KingCityStrengthen);
  m_Player.ExpectText("KingCityStrengthen/Timer", "07:49:5*");
  boughtSecondsAgo(8 * 3600 + 10 * 60);
  open(UIFormId::KingCityStrengthen);
  m_Player.ExpectText("KingCityStrengthen/Timer", "00:49:5*");
  open(UIFormId::KingCityStrengthenList, KingCityStrengthenListFormController::Param{.GroupId = 1});
  m_Player.ExpectText("KingCityStrengthenList/CdTimer", "00:49:5*");
  UIExtension::CloseUIForm(UIFormId::KingCityStrengthenList);

  // Bought exactly eight hours ago, the decree is over and the whole hour of the cool-down is left.
  boughtSecondsAgo(8 * 3600);
  open(UIFormId::KingCityStrengthen);
  const std::string atTheEnd = m_Player.Find("KingCityStrengthen/Timer")->GetComponent<Text>()->GetText();
  EXPECT_THAT(atTheEnd, testing::AnyOf("01:00:00", "00:59:59"));

  // Three seconds before the decree ends, the timer goes on to the cool-down by itself.
  boughtSecondsAgo(8 * 3600 - 3);
  open(UIFormId::KingCityStrengthen);
  m_Player.ExpectText("KingCityStrengthen/Timer", "00:00:0*");
  m_Player.Advance(5);
  m_Player.ExpectText("KingCityStrengthen/Timer", "00:59:5*");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
