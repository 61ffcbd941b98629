/*
 * Splits the user snapshot that arrives at login among the models, in one synchronous pass. Most
 * models take just their own part of UserInfo, while UserAttr and UserCity get the whole snapshot
 * and UserCurrency gets its Moneys. The models are looked up through their managers, so they must
 * have been created before this runs.
 */
#include "models/LoginSnapshot.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/world/model/UserArmyQueue.h"
#include "game/world/CoreRecords.h"
#include "messages/Snapshot.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/league/League.h"
#include "models/player/ItemBuffModel.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserAttr.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/research/CollegeTech.h"
#include "models/shop/Charge.h"
#include "models/tasks/TaskModel.h"
#include "models/world/UserKillMonsterLimitModel.h"
#include "models/world/UserManor.h"
#include "models/world/UserReinforce.h"
#include "models/world/UserTransport.h"

namespace velmora {

void DistributeLoginSnapshot(const Msg::NsRespondUserInfo& snapshot) {
  // UserInfo must be present, as nearly everything below reads from it. The reference points into
  // the snapshot, so nothing is copied here.
  const Msg::PbUserInfo& user = *snapshot.UserInfo;
  // The core model takes its own record type, so the queues are converted first. An absent
  // ArmyQueues is converted from the default record.
  const ClientCorePbArmyQueues armyQueues = ToCore(user.ArmyQueues.OrDefault());

  ModelManager::Get<League>().LeagueId = user.LeagueId;
  ModelManager::Get<UserAttr>().InitData(snapshot);
  ModelManager::Get<TaskModel>().InitData(user.TaskInfo);
  ModelManager::Get<UserCurrency>().InitData(snapshot.Moneys);
  ModelManager::Get<UserCity>().InitData(snapshot);
  ModelManager::Get<UserSoldier>().InitData(user);
  // This model comes from the core's manager, not from ModelManager. It gets a pointer to a local,
  // which is valid only until this function returns.
  CLientCoreModelManager::Get<UserArmyQueue>()->InitData(&armyQueues);
  ModelManager::Get<UserBagModel>().InitData(user.SlgProps);
  ModelManager::Get<UserHeros>().InitData(user.Heros);
  ModelManager::Get<UserActionPower>().InitData(user.ActionPower);
  // Without CollegeData the model keeps what it held, but its queue is refreshed either way, and
  // after the data where there is some.
  if (user.CollegeData) ModelManager::Get<CollegeTech>().SetData(*user.CollegeData);
  ModelManager::Get<CollegeTech>().RefreshQueue(user.TechnologyQueue);
  // Takes nothing from the snapshot itself, and runs once the heroes, army queues and technology
  // above have been handed over.
  Staff::Sync();

  ModelManager::Get<UserManor>().InitData(user);
  ModelManager::Get<UserTransport>().InitData(user.TransportTeams);
  ModelManager::Get<UserReinforce>().InitData(user.ReinforeArmys);
  ModelManager::Get<RedDotModel>().InitData(user.RedPoint);
  ModelManager::Get<UserKillMonsterLimitModel>().InitData(user.KillMonsterOrder);
  ModelManager::Get<ProduceSoldierModel>().InitData(user.ProduceSoldiers);
  // ChargeInfo may be absent too, and Charge is still initialised then, with the default record.
  ModelManager::Get<Charge>().InitData(user.ChargeInfo.OrDefault());
  ModelManager::Get<ActivityDataModel>().InitData(user);
  ModelManager::Get<ItemBuffModel>().InitData(user.ItemBuffs);
}

}  // namespace velmora
