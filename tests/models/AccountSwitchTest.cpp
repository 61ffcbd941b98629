/*
 * Checks that clearing the models and logging in again leaves no trace of the player before. The
 * LookAt functions reduce each listed model to a row of numbers under its type name, and
 * LookAtEveryModel gathers the rows into one map. The test takes such a map after a clear and a
 * login as its baseline; then, seed by seed, it fills the models with random server messages,
 * clears them, logs in and compares again. Each listed model must also have differed from the
 * baseline at least once, or its comparison would prove nothing.
 */
#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRReddottable.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "models/InitModel.h"
#include "models/account/GameNoticeModel.h"
#include "models/activities/ActivityCenterModel.h"
#include "models/activities/ActivityDataModel.h"
#include "models/activities/QuestionnaireModel.h"
#include "models/activities/SevenDayWelfareModel.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/admiral/UserTalent.h"
#include "models/admiral/UserTreasure.h"
#include "models/chat/Chat.h"
#include "models/city/CityViewModel.h"
#include "models/city/DefenseModels.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UnlockEntranceModel.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/daily/DailyMissionModel.h"
#include "models/daily/DailyTourModel.h"
#include "models/daily/DailyWelfareModel.h"
#include "models/daily/OnLineRewardModel.h"
#include "models/explore/CityManager.h"
#include "models/explore/ForceManager.h"
#include "models/explore/Inventory.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "models/explore/UserTradeKing.h"
#include "models/explore/Wallet.h"
#include "models/heroes/Staff.h"
#include "models/heroes/SubshipModel.h"
#include "models/heroes/UserHeros.h"
#include "models/league/League.h"
#include "models/league/LegionModel.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "models/mail/MailList.h"
#include "models/player/ClientTimer.h"
#include "models/player/ItemBuffModel.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserAttr.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserGuide.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "models/ranking/RankModel.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "models/shop/Charge.h"
#include "models/shop/GiftModel.h"
#include "models/shop/LuckDrawModel.h"
#include "models/support/ModelFixture.h"
#include "models/support/RandomMessage.h"
#include "models/tasks/TaskModel.h"
#include "models/world/CruiseLiner.h"
#include "models/world/InvestigationReportModel.h"
#include "models/world/KingCityModel.h"
#include "models/world/MonsterCharge.h"
#include "models/world/UserKillMonsterLimitModel.h"
#include "models/world/UserManor.h"
#include "models/world/UserMapSign.h"
#include "models/world/UserReinforce.h"
#include "models/world/UserTransport.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// What a model shows of the player, as numbers: sizes, ids, amounts and flags.
using Traces = std::vector<int64_t>;
using Findings = std::map<std::string, Traces>;

// The look is a plain function pointer, so a lambda passed here must capture nothing and can read
// the model through its parameter alone.
template <class Model>
void Look(Findings& findings, Traces (*look)(Model&)) {
  findings[TypeName<Model>()] = look(ModelManager::Get<Model>());
}

// A value with a size() is recorded by that size, and anything else by its cast to a number: an id
// of 50 and a list of three members give {50, 3}. Two containers of equal size therefore look the
// same, whatever they hold.
template <class... Values>
Traces Of(const Values&... values) {
  const auto number = []<class T>(const T& value) -> int64_t {
    if constexpr (requires { value.size(); }) {
      return std::ssize(value);
    } else {
      return static_cast<int64_t>(value);
    }
  };
  // The braces make a list of the numbers even when there is just one: a single 7 gives a vector
  // holding 7, not seven zeros.
  return {number(values)...};
}

// For what can only be asked one key at a time. The random messages favour these keys.
template <class Key = int, class Ask>
int64_t Sum(Ask ask) {
  int64_t sum = 0;
  // Asks for the keys 0 to 7 and adds up the answers, a bool counting as 0 or 1. The braces in
  // Key{key} let the same loop serve int and the message enums, and refuse a key type that would
  // narrow the int.
  for (int key = 0; key < 8; ++key) sum += static_cast<int64_t>(ask(Key{key}));
  return sum;
}

// For models asked by the ids of a table rather than by small keys. A table without rows gives 0
// every time, which the test would report as a model that was never filled.
template <class Row, class Ask>
int64_t SumOverRows(Ask ask) {
  int64_t sum = 0;
  for (const Row& row : TableMgr::Rows<Row>()) sum += static_cast<int64_t>(ask(row.Id));
  return sum;
}

// Expects a map named findings in the calling function. The model parameter may go unused because
// ForceManager and CityManager are asked through static functions. Taking the values as variadic
// arguments lets them contain commas of their own, as lambdas and calls do.
#define LOOK(Model, ...) Look<Model>(findings, []([[maybe_unused]] Model& m) { return Of(__VA_ARGS__); })

void LookAtPlayerAndCity(Findings& findings) {
  LOOK(UserInfo, m.UserId, m.UserIcons, m.ForbiddenTalkEndTicks, m.UserPveInstanceId, m.IsEnterPve);
  LOOK(UserCurrency, Sum<Msg::EMoneyType>([&](auto type) { return m.GetCurrenciesValue(type); }));
  LOOK(UserActionPower, m.ActionPowerValue);
  LOOK(UserBagModel, m.GetItems());
  // Sizes alone would not tell filled attributes from zeroed ones, so each list is compared with
  // zeros of its own length: {0, 0, 5} gives 1 and {0, 0, 0} gives 0.
  LOOK(UserAttr, m.Attrs != std::vector<int>(m.Attrs.size()),
       m.StatisticsAttrs != std::vector<int>(m.StatisticsAttrs.size()));
  LOOK(RedDotModel, SumOverRows<DRReddottable>([&](int id) { return m.GetRedDotNum(Msg::ERedDotId{id}); }));
  LOOK(UserGuide, m.CurFinishGuide, m.NextGuideGroup());
  LOOK(ItemBuffModel, m.EffectiveItemBuff);
  LOOK(InitModel, m.IsGameInitFinish());
  LOOK(GameNoticeModel, m.NoticeValueList(), m.HasUnReadNotice());
  LOOK(UserCity, m.Pos.x, m.Queues(), m.InShield(),
       Sum<Msg::EBuildingType>([&](auto type) { return !!m.GetBuilding(type); }));
  LOOK(UserSoldier, m.SoldierDic, m.Cure.TimerId, m.Cure.TableIds);
  LOOK(ProduceSoldierModel, m.IsProduce());
  LOOK(UserDefenseHero, m.HeroList(), m.HeroCapacity());
  LOOK(UserDefenseReimburse, m.ReimburseList());
  LOOK(UserDurable, m.CurValue, m.IsOnFire, m.IsNeedRebirth);
  LOOK(UnlockEntranceModel, m.unlockEntrances);
}

void LookAtFleet(Findings& findings) {
  LOOK(UserHeros, m.HerosDict());
  LOOK(Staff, m.TeamCount, Sum([&](int hero) { return m.TeamOfHero(hero); }));
  LOOK(SubshipModel, m.AllShips());
  LOOK(AdmiralConfig, m.EquipedParts, m.Parts);
  LOOK(UserTalent, m.m_TalentDic, m.m_iTalentPoint);
  LOOK(UserTreasure, m.EquippedList(), Sum([&](int id) { return m.HasTreasure(id); }));
  LOOK(CollegeTech, m.CurResearchGroup, m.FinishTechState, m.NewFinishTechList, m.UpgradeQueue());
  LOOK(CollegeTechAttributeModel, m.TechnologyAttributeDic);
  LOOK(PveModel, m.UserPveInstanceId, m.LeaveInstanceId(), m.IsGuidePveFighting(),
       Sum([&](int id) { return m.IsHaveId(id); }));
}

void LookAtWorld(Findings& findings) {
  LOOK(UserMapSign, m.GetMapSignNum());
  LOOK(UserManor, m.ManorInfos(), m.ManorUpLimit());
  LOOK(UserTransport, m.TransportTeams());
  LOOK(UserReinforce, m.ReceiveArmys);
  LOOK(UserKillMonsterLimitModel, Sum([&](int group) { return m.GetMaxChallengeLevel(group); }));
  LOOK(InvestigationReportModel, m.GetInvQueue());
  LOOK(MonsterCharge, m.ChargeDic, m.BeginChargeTicks, m.PreviousWaveNum);
  LOOK(CruiseLiner, m.CruiseLinerDic);
  LOOK(KingCityModel, m.m_KingCitys, m.GreatKingId);
  LOOK(UserTradeKing, m.TradeCityList, m.TradeItemDic, m.TradeIncome, m.NextResetTicks);
  LOOK(ForceManager, SumOverRows<DRNpccity>(ForceManager::CapitalOfCity),
       SumOverRows<DRNpccity>(ForceManager::HasShareOnCity));
  // The search result is dereferenced at once, so each DRNpccity row needs its city in Citys(),
  // after a fresh login as well as after the random messages. The sum is then the number of
  // visible cities.
  LOOK(CityManager, SumOverRows<DRNpccity>([](int id) {
         return FindIf(CityManager::Citys(), [id](const auto& city) { return city.Id == id; })->Visible;
       }));
  LOOK(NpcExchangeGoodsManager, m.TradeRoutes());
  LOOK(Wallet, m.Cash());
  LOOK(Inventory, m.Items());
}

void LookAtSocial(Findings& findings) {
  using Kind = Msg::EMailType;
  LOOK(League, m.LeagueId, m.ShortName().Raw(), m.Members, m.PublicMoney, m.Bounty, m.HelpList, m.UnlockLeagueMonsters);
  LOOK(UserLeagueMonsterFight, m.LeagueMonsterFightTimes, m.FightHistory);
  LOOK(LegionModel, m.Legions());
  LOOK(Chat, m.GetUserIds(), m.GetNewestUserId());
  // Each mail kind adds its count, its unread count and its init flag to a single number: two
  // mails, one of them unread, in an initialised kind add 2 + 1 + 1 = 4. The battle looked up by
  // zeros is what the empty NsRspMailBattleInfo in PlayAsSomeoneElse is pushed for.
  LOOK(MailList,
       Sum<Kind>([&](Kind kind) { return m.GetMailCount(kind) + m.GetUnreadMailCount(kind) + m.GetIsInit(kind); }),
       !!m.GetPbBattle(Kind::Normal, 0, 0));
  LOOK(RankModel, m.m_AllDataDic, m.m_SelfDataDic,
       Sum<RankModel::Type>([&](auto type) { return m.CanRequestRank(type); }));
}

void LookAtActivities(Findings& findings) {
  LOOK(TaskModel, m.GetCurrentChapterId(), m.GetAllTasks(ETaskGroup::MainTask));
  LOOK(ActivityCenterModel, m.Activities);
  LOOK(ActivityDataModel, m.ActivityData, m.ActivityBit, m.GroupIdDic, m.m_RegisterCount, m.WeekCardDays);
  LOOK(QuestionnaireModel, m.HaveTheAnswer);
  LOOK(SevenDayWelfareModel, m.IsPopActivityCenter);
  LOOK(DailyMissionModel, m.TaskTimes, m.TaskProgress, m.Gifts);
  LOOK(DailyWelfareModel, m.Signs, m.SignBoxes, m.Month, m.IsSignedToday);
  LOOK(DailyTourModel, m.TourCtiy(), m.StartTimeCurrentDay, m.CompleteTimeCurrentDay, !!m.CurrentTargetCity);
  LOOK(OnLineRewardModel, m.NextPickId, m.RewardId, m.LastReceiveTime);
  LOOK(LuckDrawModel, m.LuckDrawInfos());
  LOOK(GiftModel, m.Gifts());
  LOOK(Charge, m.ReceiveAward, m.IsFirstCharge());
}

#undef LOOK

Findings LookAtEveryModel() {
  Findings findings;
  // A new group of looks has to be added to this list and keep the same signature, as the loop
  // needs all entries to be of one function type. A model looked at twice would overwrite its own
  // entry, and the count in the test would come out short.
  for (const auto look : {LookAtPlayerAndCity, LookAtFleet, LookAtWorld, LookAtSocial, LookAtActivities})
    look(findings);
  return findings;
}

class AccountSwitchTest : public ModelFixture {
 protected:
  AccountSwitchTest() {
    Console::SetPrintThreshold(Console::Kind::Exception);
    m_AfterCoreUpdate = {};
  }
  // The threshold belongs to Console and not to the fixture, so it would otherwise stay raised for
  // the tests that run afterwards.
  ~AccountSwitchTest() override { Console::SetPrintThreshold(Console::Kind::Warning); }

  // The messages depend on the seed alone, so the seed named in a failed assertion is enough to
  // play the same round again.
  void PlayAsSomeoneElse(int seed) {
    Random random(seed);
    Receive(*RandomMessage(Msg::NsRespondUserInfo::kClass, random));
    for (const Msg::PacketClass* type : ServerMessageClasses()) {
      // The user info has already been received, ahead of everything else, so that the other
      // messages reach a player who is in place. It is left out here so that a second random one
      // does not replace him.
      if (type != &Msg::NsRespondUserInfo::kClass) Receive(*RandomMessage(*type, random));
    }
    Step();

    // What chance is unlikely to bring, or no server message does.
    Push("NsRspMailBattleInfo battle {}");
    // The line has to be addressed to the id that the random user info brought, so it is read back
    // from the model here; ChatTest shows that a private line to another id is dropped. The
    // sender, 99, becomes the partner that the look at Chat finds.
    HotfixMain::SDK().Get<OmMsgSDK>()->OnReceiveOldMessage(
        {.Content = Msg::PbMsgBody({.ChannelType = Chat::Channel::Private}).ToBytes(),
         .Sequence = 1,
         .FromId = 99,
         .Channel = MsgSdkManager::CHANNEL_USER,
         .To = std::to_string(Get<UserInfo>().UserId)});
    Get<SevenDayWelfareModel>().IsPopActivityCenter = true;
    // An empty entry is enough, since the look at CruiseLiner records only the size of the map.
    Get<CruiseLiner>().CruiseLinerDic[1] = {};
  }
};

TEST_F(AccountSwitchTest, NoModelKeepsAnythingOfTheLastPlayer) {
  LogIn();
  // The baseline comes from a login that follows a clear, the same path that each round below ends
  // with, so the two sides differ only by what a round left behind.
  ModelManager::Clear();
  LogIn();
  const Findings fresh = LookAtEveryModel();
  // CityViewModel keeps nothing, and ClientTimer has a test of its own.
  EXPECT_EQ(fresh.size() + 2, ModelManager::Models().size());

  // Names the models that some seed changed. One seed out of the thirty is enough for a model, as
  // a random message need not touch it every time.
  std::set<std::string> everFilled;
  for (int seed = 0; seed < 30; ++seed) {
    PlayAsSomeoneElse(seed);
    for (const auto& [model, traces] : LookAtEveryModel()) {
      if (traces != fresh.at(model)) everFilled.insert(model);
    }

    // The login is needed before comparing because the baseline was taken after one. The assertion
    // stops at the first difference, since later rounds would start from models that already carry
    // something over.
    ModelManager::Clear();
    LogIn();
    for (const auto& [model, traces] : LookAtEveryModel())
      ASSERT_EQ(traces, fresh.at(model)) << model << ", seed " << seed;
  }
  for (const auto& [model, traces] : fresh) EXPECT_TRUE(everFilled.contains(model)) << model << " was never filled.";
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
