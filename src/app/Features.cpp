/*
 * Gathers the start-up calls of the features, so that the rest of the start-up need not know them
 * one by one. StartHotfixMain calls RegisterFeatures before it starts any component and
 * StartFeatures after the components are running. ConnectModels fills hooks with functions that
 * look into the models, so that the network, the player identity and the dungeon music get their
 * data without the caller passing it. InstallCityView hands the world code its city view.
 */
#include "app/Features.h"

#include "account/login/RegisterAccountLogin.h"
#include "account/notices/RegisterAccountNotices.h"
#include "account/profile/RegisterAccountProfile.h"
#include "account/settings/RegisterAccountSettings.h"
#include "city/buffs/RegisterCityBuffs.h"
#include "city/clinic/RegisterCityClinic.h"
#include "city/defense/RegisterCityDefense.h"
#include "city/hall/RegisterCityHall.h"
#include "city/harbour/MainCityView.h"
#include "city/hud/RegisterCityHud.h"
#include "city/info/RegisterCityInfo.h"
#include "city/support/RegisterCitySupport.h"
#include "city/tasks/RegisterCityTasks.h"
#include "city/training/RegisterCityTraining.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/City.h"
#include "economy/RegisterEconomy.h"
#include "economy/activities/RegisterActivities.h"
#include "economy/daily/RegisterDaily.h"
#include "economy/draw/RegisterDraw.h"
#include "economy/items/RegisterItems.h"
#include "economy/purchase/RegisterPurchase.h"
#include "economy/quickbuy/RegisterQuickBuy.h"
#include "economy/rewards/RegisterRewards.h"
#include "economy/speedup/RegisterSpeedUp.h"
#include "game/PlayerIdentity.h"
#include "game/Singleton.h"
#include "game/network/HotFixNetworkHelper.h"
#include "heroes/admiral/RegisterAdmiral.h"
#include "heroes/college/RegisterCollege.h"
#include "heroes/heroes/RegisterHeroes.h"
#include "heroes/smithy/RegisterSmithy.h"
#include "heroes/staff/RegisterStaff.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "panels/RegisterPanels.h"
#include "panels/helpers/SoundExtension.h"
#include "panels/items/RegisterPanelItems.h"
#include "panels/league/RegisterPanelLeague.h"
#include "panels/reddots/RedDotController.h"
#include "panels/rename/RegisterPanelRename.h"
#include "pve/screens/battle/RegisterPveBattle.h"
#include "pve/screens/flow/RegisterPveFlow.h"
#include "pve/screens/npc/RegisterPveNpc.h"
#include "social/alliance/RegisterAlliance.h"
#include "social/challenges/RegisterChallenges.h"
#include "social/chat/RegisterChat.h"
#include "social/mail/RegisterMail.h"
#include "social/ranking/RegisterRanking.h"
#include "social/replay/RegisterReplay.h"
#include "social/reports/RegisterReports.h"
#include "tutorial/RegisterTutorial.h"
#include "ui/RegisterUI.h"
#include "ui/dialogs/RegisterDialogs.h"
#include "world/actions/WorldActionManager.h"
#include "world/exchange/RegisterExchange.h"
#include "world/kingcity/RegisterKingCity.h"
#include "world/march/RegisterMarchForms.h"
#include "world/minimap/RegisterMiniMap.h"
#include "world/movecity/RegisterMoveCity.h"
#include "world/npccity/RegisterNpcCity.h"
#include "world/popup/RegisterPopups.h"
#include "world/search/RegisterSearch.h"
#include "world/support/RegisterWorldSupport.h"
#include "world/tradeking/RegisterTradeKing.h"

namespace velmora {

// Runs before the UI component, the network and the data tables are started, so a registration
// called from here must not use any of them. A new feature needs its include above and its call
// here; without the call its forms and template components stay unknown.
void RegisterFeatures() {
  RegisterUI();
  RegisterDialogs();
  RegisterPanels();
  RegisterPanelItems();
  RegisterPanelLeague();
  RegisterPanelRename();
  RegisterEconomy();
  RegisterRewards();
  RegisterQuickBuy();
  RegisterSpeedUp();
  RegisterSearch();
  RegisterAccountLogin();
  RegisterAccountNotices();
  RegisterAccountProfile();
  RegisterAccountSettings();
  RegisterCityHall();
  RegisterCityTraining();
  RegisterCityClinic();
  RegisterCityDefense();
  RegisterCityBuffs();
  RegisterCityInfo();
  RegisterCityHud();
  RegisterCityTasks();
  RegisterTutorial();
  RegisterMarchForms();
  RegisterPopups();
  RegisterCitySupport();
  RegisterMiniMap();
  RegisterNpcCity();
  RegisterExchange();
  RegisterTradeKing();
  RegisterKingCity();
  RegisterWorldSupport();
  RegisterMoveCity();
  RegisterPveBattle();
  RegisterPveFlow();
  RegisterPveNpc();
  RegisterHeroes();
  RegisterStaff();
  RegisterAdmiral();
  RegisterCollege();
  RegisterSmithy();
  RegisterMail();
  RegisterReplay();
  RegisterReports();
  RegisterAlliance();
  RegisterChat();
  RegisterRanking();
  RegisterChallenges();
  RegisterPurchase();
  RegisterItems();
  RegisterDraw();
  RegisterActivities();
  RegisterDaily();
}

// Has fewer entries than RegisterFeatures: a feature belongs here if it has something to run from
// the start, not merely forms to open. By now the UI, the network, the data tables and the SDK
// have been started, so these calls may use them. An exception from one of them ends the start-up
// in StartHotfixMain, and the calls after it do not run.
void StartFeatures() {
  WorldActionManager::Init();
  StartCityHud();
  StartTutorial();
  // What the models tell that a screen must answer.
  StartMiniMap();
  StartNpcCity();
  StartExchange();
  StartPveBattle();
  StartPveFlow();
  StartHeroes();
  StartMail();
  StartReplay();
  StartReports();
  StartAlliance();
  StartRanking();
  StartPurchase();
  StartRewards();
  StartDaily();
}

// Must come after StartHotfixMain has started the network, because it sets a hook on the net
// helper, and after the models exist, because it sets one on PveModel directly.
void ConnectModels() {
  SingletonMgr::InitSingleton<RedDotController>();
  // Looks the league up at each call instead of storing the id, so that joining or leaving a
  // league later is seen without setting the hook again.
  HotfixMain::NetHelper().CurrentLeagueId = [] { return ModelManager::Get<League>().LeagueId; };
  // The model calls this hook instead of the sound code, which keeps the models free of a
  // dependency on the panels folder.
  ModelManager::Get<PveModel>().PlayDungeonMusic = [](int dungeon) {
    SoundExtension::PlayBattleBackgroundMusic(dungeon);
  };
  // The source builds a new PlayerIdentity from UserInfo whenever it is asked, so a renamed player
  // or another server shows up in the next one. An identity that was handed out earlier keeps the
  // values it was built with.
  PlayerIdentity::SetSource([] {
    const UserInfo& user = ModelManager::Get<UserInfo>();
    return PlayerIdentity{user.UserId, user.UserName, user.ServerId};
  });
}

// Makes a new view object at every call, so that what the previous login's view held does not
// carry over into the next.
void InstallCityView() { ClientCore::City::SetView(MakeRef<MainCityView>()); }

}  // namespace velmora
