/*
 * Connects the events raised by the world to what the player sees and hears. Init subscribes the
 * handlers under one app-wide Scope and registers WorldActionManager for network messages; from
 * then on an event goes either to a small function here or to one in world_input. The functions
 * here keep no state between events and pass the event's data on to the form, music, guide and
 * item effect helpers. Destroy undoes both registrations, after which Init may run again.
 */
#include "world/actions/WorldActionManager.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/world/scene/SceneManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Area.h"
#include "messages/Battle.h"
#include "messages/Cell.h"
#include "messages/Explore.h"
#include "messages/March.h"
#include "messages/Reinforce.h"
#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/player/UserInfo.h"
#include "models/world/UserManor.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/helpers/SoundExtension.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Npccity.h"
#include "world/actions/WorldInput.h"

namespace velmora {
namespace {

// Rows of Music.
constexpr int kCityMusic = 101;
constexpr int kWorldMusic = 105;

// WorldActionManager has only static operations, so what must last from Init to Destroy is kept
// here.
struct WorldActionSubscriptions {
  Scope WhileRunning;
  bool IsInited = false;
};

Scope& WhileRunning() { return AppStatic<WorldActionSubscriptions>().WhileRunning; }

// A handler may take the event or nothing at all. The choice is made at compile time:
// OnCloseNpcCityUI is called bare, while OnOpenUI gets the event. The scope is passed as the owner
// too, so the subscriptions depend on no object of this class.
template <class Event, class Handler>
void Listen(Handler handler) {
  WhileRunning().Subscribe<Event>(&WhileRunning(), [handler](const Event& event) {
    if constexpr (std::is_invocable_v<Handler>) {
      handler();
    } else {
      handler(event);
    }
  });
}

void OnPlaySound(const EAPlaySounde& event) { SoundExtension::PlayMusic(event.MusicId); }

void OnPlayMainSound() { SoundExtension::PlayMusic(kCityMusic); }

// The other scenes keep whatever is playing.
void OnPlaySceneBackgroundMusic() {
  if (SceneManager::SceneType() == GameSceneType::World) SoundExtension::PlayMusic(kWorldMusic);
  if (SceneManager::SceneType() == GameSceneType::City) SoundExtension::PlayMusic(kCityMusic);
}

void OnOpenUI(const EAOpenUI& event) { UIExtension::OpenUIForm(event.UIId, event.tableId); }

void OnOpenNpcCityUI(const WorldEvents::EAOpenNpcCityUI& event) {
  CityManager::EnterCity(event.info.CityId);
  UIExtension::OpenUIForm(UIFormId::NpcCity, event.info);
}

void OnCloseNpcCityUI() { UIExtension::CloseUIForm(UIFormId::NpcCity); }

void OnOpenPveUI(const WorldEvents::EAOpenPVEUI& event) {
  // A copy, because the event is const and the start parameters are completed below, before the
  // battle form receives them.
  WorldEvents::InstanceHeroSelectedEvent run = event.InstanceEvent;
  // The forms go first: a loading screen whose template is at hand opens at once, and would go with them.
  UIHelper::CloseAllUiFormWithOutMain();
  // Opening may yield no serial id. The run then keeps the id it came with, and the battle form
  // opens all the same.
  if (const auto loading = UIExtension::OpenUIForm(UIFormId::InstanceLoading)) {
    run.pveStartParam.LoadingUISerialId = *loading;
  }
  run.pveStartParam.UserInfoId = ModelManager::Get<UserInfo>().UserId;
  UIExtension::OpenUIForm(UIFormId::PveBattle, run);
}

void OnAddToUIGroup(const WorldEvents::EAAddToUIGroup& event) {
  // An event without a transform is dropped.
  if (event.Trans) HotfixMain::UI().AddToUIGroup(event.UIGroupName, event.Trans, event.WorldPositionStays);
}

void OnCameraToBuilding(const WorldEvents::EAUICameraTweenToBuilding& event) {
  GuideNodeMgr::UICameraTweenToBuilding(event.CityType);
}

void OnOpenGuideAttackUI() { UIExtension::OpenUIForm(UIFormId::UIGuideAttack); }

void OnArmyExerciseLoot(const UserManor::EAArmyExerciseLoot& event) {
  constexpr Vector2 kScreenOrigin{0, 0};
  // All the loot is gathered into one effect, shown once after the loop. The Id is read by kind,
  // as a currency for money and as an item for a prop; other kinds add no icon.
  ItemEffectParameters icons = ItemGetEffectHelper::CreateEffectParameters();
  for (const LootResult& loot : event.Loots) {
    if (loot.GoodsType() == LootGoodsType::Money) icons.AddMoneyType(Msg::EMoneyType{loot.Id}, kScreenOrigin, loot.Num);
    if (loot.GoodsType() == LootGoodsType::Slgprop) icons.AddItem(loot.Id, loot.Num, kScreenOrigin);
  }
  ItemGetEffectHelper::ShowEffect(std::move(icons));
}

}  // namespace

void WorldActionManager::Init() {
  // The exchange sets the flag and returns its old value, so the first call passes and a second
  // one ends here, before each handler is subscribed again and runs twice for one event.
  if (std::exchange(AppStatic<WorldActionSubscriptions>().IsInited, true)) {
    return Log::Error("WorldActionManager is initialised twice.");
  }
  Listen<EAClickEmptyCell>(world_input::OnCellClick);
  Listen<EAClickWorldObject>(world_input::OnObjectClick);
  Listen<EAOBServerLogin>(world_input::OnOBServerLogin);
  Listen<EAPlaySounde>(OnPlaySound);
  Listen<EAPlayMainSounde>(OnPlayMainSound);
  Listen<EAPlaySceneBackgroundMusic>(OnPlaySceneBackgroundMusic);
  Listen<EAOpenUI>(OnOpenUI);
  Listen<WorldEvents::EAOpenNpcCityUI>(OnOpenNpcCityUI);
  Listen<WorldEvents::EACloseNpvCityUI>(OnCloseNpcCityUI);
  Listen<WorldEvents::EAOBServerMove>(world_input::OnOBServerMove);
  Listen<EAEnterWorld>(world_input::OnEnterWorld);
  Listen<WorldEvents::EAOpenPVEUI>(OnOpenPveUI);
  Listen<WorldEvents::EAAddToUIGroup>(OnAddToUIGroup);
  Listen<WorldEvents::EAUICameraTweenToBuilding>(OnCameraToBuilding);
  Listen<EAOpenArmyInfoUI>(world_input::OnOpenArmyInfoUI);
  Listen<WorldEvents::EAOpenGuideAttackUI>(OnOpenGuideAttackUI);
  Listen<UserManor::EAArmyExerciseLoot>(OnArmyExerciseLoot);
  // Server messages do not pass through the scope: they reach the On overloads by this
  // registration, which is why Destroy has to remove it separately.
  HotfixMain::NetHelper().AddHandler<WorldActionManager>();
}

void WorldActionManager::Destroy() {
  // Without this the guard in Init would refuse the next start.
  AppStatic<WorldActionSubscriptions>().IsInited = false;
  WhileRunning().End();
  HotfixMain::NetHelper().RemoveHandler<WorldActionManager>();
}

}  // namespace velmora
