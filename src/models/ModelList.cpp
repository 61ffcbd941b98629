#include "models/InitModel.h"
#include "models/ModelManager.h"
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
#include "models/ranking/RankModel.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "models/shop/GiftModel.h"
#include "models/shop/LuckDrawModel.h"
#include "models/tasks/TaskModel.h"

namespace velmora {

// Models that handle the same message hear it in this order, and they are cleared in it.
std::vector<Ref<GameModel>> ModelManager::CreateModels() {
  return {
      MakeRef<UserInfo>(),
      MakeRef<UserCity>(),
      MakeRef<UserCurrency>(),
      MakeRef<UserSoldier>(),
      MakeRef<UserHeros>(),
      MakeRef<Staff>(),
      MakeRef<UserActionPower>(),
      MakeRef<UserBagModel>(),
      MakeRef<UserAttr>(),
      MakeRef<UserTalent>(),
      MakeRef<LuckDrawModel>(),
      // TODO: MakeRef<UserMapSign>(),
      MakeRef<RedDotModel>(),
      MakeRef<UserTreasure>(),
      MakeRef<CollegeTech>(),
      // TODO: MakeRef<UserManor>(),
      MakeRef<AdmiralConfig>(),
      MakeRef<SubshipModel>(),
      MakeRef<League>(),
      MakeRef<UserLeagueMonsterFight>(),
      // TODO: MakeRef<UserTransport>(),
      // TODO: MakeRef<UserReinforce>(),
      MakeRef<TaskModel>(),
      MakeRef<Chat>(),
      MakeRef<MailList>(),
      MakeRef<OnLineRewardModel>(),
      MakeRef<LegionModel>(),
      MakeRef<UserDefenseHero>(),
      MakeRef<UserDefenseReimburse>(),
      MakeRef<UserDurable>(),
      MakeRef<InitModel>(),
      MakeRef<UserGuide>(),
      // TODO: MakeRef<ForceManager>(),
      // TODO: MakeRef<CityManager>(),
      // TODO: MakeRef<NpcExchangeGoodsManager>(),
      // TODO: MakeRef<Wallet>(),
      // TODO: MakeRef<Inventory>(),
      MakeRef<UnlockEntranceModel>(),
      MakeRef<DailyWelfareModel>(),
      // TODO: MakeRef<InvestigationReportModel>(),
      // TODO: MakeRef<MonsterCharge>(),
      // TODO: MakeRef<UserKillMonsterLimitModel>(),
      MakeRef<QuestionnaireModel>(),
      MakeRef<CityViewModel>(),
      MakeRef<SevenDayWelfareModel>(),
      MakeRef<DailyMissionModel>(),
      // TODO: MakeRef<PveModel>(),
      MakeRef<GameNoticeModel>(),
      MakeRef<GiftModel>(),
      MakeRef<ActivityCenterModel>(),
      MakeRef<CollegeTechAttributeModel>(),
      // TODO: MakeRef<CruiseLiner>(),
      MakeRef<ProduceSoldierModel>(),
      // TODO: MakeRef<Charge>(),
      MakeRef<ActivityDataModel>(),
      // TODO: MakeRef<UserTradeKing>(),
      MakeRef<DailyTourModel>(),
      MakeRef<ClientTimer>(),
      MakeRef<RankModel>(),
      // TODO: MakeRef<KingCityModel>(),
      MakeRef<ItemBuffModel>(),
  };
}

}  // namespace velmora
