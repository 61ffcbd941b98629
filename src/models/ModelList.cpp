#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/admiral/UserTalent.h"
#include "models/admiral/UserTreasure.h"
#include "models/city/CityViewModel.h"
#include "models/city/DefenseModels.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UnlockEntranceModel.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/heroes/Staff.h"
#include "models/heroes/SubshipModel.h"
#include "models/heroes/UserHeros.h"
#include "models/player/ClientTimer.h"
#include "models/player/ItemBuffModel.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserAttr.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserGuide.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechAttributeModel.h"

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
      // TODO: MakeRef<LuckDrawModel>(),
      // TODO: MakeRef<UserMapSign>(),
      MakeRef<RedDotModel>(),
      MakeRef<UserTreasure>(),
      MakeRef<CollegeTech>(),
      // TODO: MakeRef<UserManor>(),
      MakeRef<AdmiralConfig>(),
      MakeRef<SubshipModel>(),
      // TODO: MakeRef<League>(),
      // TODO: MakeRef<UserLeagueMonsterFight>(),
      // TODO: MakeRef<UserTransport>(),
      // TODO: MakeRef<UserReinforce>(),
      // TODO: MakeRef<TaskModel>(),
      // TODO: MakeRef<Chat>(),
      // TODO: MakeRef<MailList>(),
      // TODO: MakeRef<OnLineRewardModel>(),
      // TODO: MakeRef<LegionModel>(),
      MakeRef<UserDefenseHero>(),
      MakeRef<UserDefenseReimburse>(),
      MakeRef<UserDurable>(),
      // TODO: MakeRef<InitModel>(),
      MakeRef<UserGuide>(),
      // TODO: MakeRef<ForceManager>(),
      // TODO: MakeRef<CityManager>(),
      // TODO: MakeRef<NpcExchangeGoodsManager>(),
      // TODO: MakeRef<Wallet>(),
      // TODO: MakeRef<Inventory>(),
      MakeRef<UnlockEntranceModel>(),
      // TODO: MakeRef<DailyWelfareModel>(),
      // TODO: MakeRef<InvestigationReportModel>(),
      // TODO: MakeRef<MonsterCharge>(),
      // TODO: MakeRef<UserKillMonsterLimitModel>(),
      // TODO: MakeRef<QuestionnaireModel>(),
      MakeRef<CityViewModel>(),
      // TODO: MakeRef<SevenDayWelfareModel>(),
      // TODO: MakeRef<DailyMissionModel>(),
      // TODO: MakeRef<PveModel>(),
      // TODO: MakeRef<GameNoticeModel>(),
      // TODO: MakeRef<GiftModel>(),
      // TODO: MakeRef<ActivityCenterModel>(),
      MakeRef<CollegeTechAttributeModel>(),
      // TODO: MakeRef<CruiseLiner>(),
      MakeRef<ProduceSoldierModel>(),
      // TODO: MakeRef<Charge>(),
      // TODO: MakeRef<ActivityDataModel>(),
      // TODO: MakeRef<UserTradeKing>(),
      // TODO: MakeRef<DailyTourModel>(),
      MakeRef<ClientTimer>(),
      // TODO: MakeRef<RankModel>(),
      // TODO: MakeRef<KingCityModel>(),
      MakeRef<ItemBuffModel>(),
  };
}

}  // namespace velmora
