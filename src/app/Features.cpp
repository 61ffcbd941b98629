#include "app/Features.h"

#include "account/RegisterAccount.h"
#include "city/RegisterCityForms.h"
#include "city/RegisterCityHud.h"
#include "city/harbour/MainCityView.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/City.h"
#include "economy/RegisterEconomy.h"
#include "game/PlayerIdentity.h"
#include "game/Singleton.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "panels/RegisterPanels.h"
#include "panels/helpers/SoundExtension.h"
#include "panels/reddots/RedDotController.h"
#include "tutorial/RegisterTutorial.h"
#include "ui/RegisterUI.h"
#include "world/actions/WorldActionManager.h"
#include "world/march/RegisterMarchForms.h"
#include "world/popup/RegisterPopups.h"
#include "world/search/RegisterSearch.h"

namespace velmora {

void RegisterFeatures() {
  RegisterUI();
  RegisterPanels();
  RegisterEconomy();
  RegisterSearch();
  RegisterAccount();
  RegisterCityForms();
  RegisterCityHud();
  RegisterTutorial();
  RegisterMarchForms();
  RegisterPopups();
}

void StartFeatures() {
  WorldActionManager::Init();
  StartCityHud();
  StartTutorial();
  WorldActionManager::Init();
}

void ConnectModels() {
  SingletonMgr::InitSingleton<RedDotController>();
  HotfixMain::NetHelper().CurrentLeagueId = [] { return ModelManager::Get<League>().LeagueId; };
  ModelManager::Get<PveModel>().PlayDungeonMusic = [](int dungeon) {
    SoundExtension::PlayBattleBackgroundMusic(dungeon);
  };
  PlayerIdentity::SetSource([] {
    const UserInfo& user = ModelManager::Get<UserInfo>();
    return PlayerIdentity{user.UserId, user.UserName, user.ServerId};
  });
}

void InstallCityView() { ClientCore::City::SetView(MakeRef<MainCityView>()); }

}  // namespace velmora
