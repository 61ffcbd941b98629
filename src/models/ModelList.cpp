/*
 * Creates the models that ModelManager holds and connects the login snapshot to them. CreateModels
 * first registers DistributeLoginSnapshot as the handout and then returns the models in a fixed
 * order. That order is separate from the one in which the snapshot is distributed: League is the
 * nineteenth model here but the first to receive its part there, so moving a line in one place
 * does not move it in the other. UserArmyQueue, which also receives a part, is not in this list
 * because it belongs to CLientCoreModelManager.
 */
#include "models/InitModel.h"
#include "models/LoginSnapshot.h"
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
#include "models/player/LoginSnapshotHandout.h"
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

// Models that handle the same message hear it in this order, and they are cleared in it.
std::vector<Ref<GameModel>> ModelManager::CreateModels() {
  // Only the function's address is stored here, and nothing is distributed yet. The models that it
  // looks up are made below, so the handout must not be called before this list has been returned
  // and taken over by the manager. Registering it first means that it is already in place when the
  // first model is constructed.
  SetLoginSnapshotHandout(&DistributeLoginSnapshot);
  // The elements of a braced list are evaluated from left to right, so the models are also
  // constructed in this order, and a constructor cannot count on a model further down. Position
  // matters for shared messages as well: InitModel fires EAGameInitFinish while it handles
  // NsSyncGameInit, so a model below it that handles the same message would hear it only after
  // that call, and one above it before. A new model needs its header included above and a line
  // here, placed after the models whose handling or clearing it relies on.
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
      MakeRef<UserMapSign>(),
      MakeRef<RedDotModel>(),
      MakeRef<UserTreasure>(),
      MakeRef<CollegeTech>(),
      MakeRef<UserManor>(),
      MakeRef<AdmiralConfig>(),
      MakeRef<SubshipModel>(),
      MakeRef<League>(),
      MakeRef<UserLeagueMonsterFight>(),
      MakeRef<UserTransport>(),
      MakeRef<UserReinforce>(),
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
      MakeRef<ForceManager>(),
      MakeRef<CityManager>(),
      MakeRef<NpcExchangeGoodsManager>(),
      MakeRef<Wallet>(),
      MakeRef<Inventory>(),
      MakeRef<UnlockEntranceModel>(),
      MakeRef<DailyWelfareModel>(),
      MakeRef<InvestigationReportModel>(),
      MakeRef<MonsterCharge>(),
      MakeRef<UserKillMonsterLimitModel>(),
      MakeRef<QuestionnaireModel>(),
      MakeRef<CityViewModel>(),
      MakeRef<SevenDayWelfareModel>(),
      MakeRef<DailyMissionModel>(),
      MakeRef<PveModel>(),
      MakeRef<GameNoticeModel>(),
      MakeRef<GiftModel>(),
      MakeRef<ActivityCenterModel>(),
      MakeRef<CollegeTechAttributeModel>(),
      MakeRef<CruiseLiner>(),
      MakeRef<ProduceSoldierModel>(),
      MakeRef<Charge>(),
      MakeRef<ActivityDataModel>(),
      MakeRef<UserTradeKing>(),
      MakeRef<DailyTourModel>(),
      MakeRef<ClientTimer>(),
      MakeRef<RankModel>(),
      MakeRef<KingCityModel>(),
      MakeRef<ItemBuffModel>(),
  };
}

}  // namespace velmora
