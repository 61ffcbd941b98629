/*
 * Moves the game from one scene to another and passes ticks and taps to the current one. All state
 * sits in one app-wide table: ChangeScene stores the target and its parameters there, and
 * ChangeSceneImmediately, called at once or by a timer, takes them out, leaves the old scene and
 * enters the new one. LeaveCity, LeaveInstance and the plain EnterWorld only choose what to ask
 * ChangeScene for. Destroy empties the pending request and ends the scope that holds the
 * subscriptions and timers.
 */
#include "core/world/scene/SceneManager.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/City.h"
#include "core/world/scene/Instance.h"
#include "core/world/scene/NpcCity.h"
#include "core/world/scene/World.h"

namespace velmora {
namespace {

// Twice the switch delay, so the clouds stay as long after the change as they were up before it:
// changed at 0.65 s, hidden at 1.3 s.
constexpr float kEffectSeconds = 1.3f;
// The clouds have closed by then.
constexpr float kSwitchDelay = 0.65f;

struct SceneTable : Trackable {
  // A value outside the array gives null, which callers read as no scene.
  Ptr<GameSceneBase> Find(GameSceneType type) const {
    const int index = EnumValue(type);
    return index >= 0 && index < std::ssize(Scenes) ? Scenes[index] : nullptr;
  }

  bool NeedPlaySwitchSceneEffect() const {
    // From None the clouds also cover a first entry to the city, but not one to the world.
    if (Next == GameSceneType::City) return Current == GameSceneType::World || Current == GameSceneType::None;
    return Next == GameSceneType::World && Current == GameSceneType::City;
  }

  void PlaySwitchSceneEffect() {
    if (SwitchSceneEffect) SwitchSceneEffect->SetVisible(true);
    GameCore::Timer().AddTask(WhileInited, kEffectSeconds, false, {this, &SceneTable::CloseSwitchSceneEffect});
  }

  void CloseSwitchSceneEffect() {
    if (SwitchSceneEffect) SwitchSceneEffect->SetVisible(false);
  }

  void OnEvtClick(const WorldEvents::EASLGMainClick& event) {
    // Until a covered switch takes place Current is still the old scene, so that scene gets the
    // taps.
    if (const auto scene = Find(Current)) scene->OnClick(event.EventData.Position);
  }

  ClientCore::City CityScene;
  World WorldScene;
  NpcCity NpcCityScene;
  Instance InstanceScene;
  // By GameSceneType.
  std::array<GameSceneBase*, 4> Scenes{&CityScene, &WorldScene, &NpcCityScene, &InstanceScene};

  GameSceneType Current = GameSceneType::None;
  GameSceneType Next = GameSceneType::None;
  GameSceneType Previous = GameSceneType::None;
  UserData NextSceneParam;
  Ref<PrefabInstance> SwitchSceneEffect;
  bool IsLoadedRes = false;
  bool IsSceneInited = false;
  Scope WhileInited;
};

SceneTable& Table() { return AppStatic<SceneTable>(); }

}  // namespace

ClientCore::City& SceneManager::City() { return Table().CityScene; }
World& SceneManager::World() { return Table().WorldScene; }
Instance& SceneManager::Instance() { return Table().InstanceScene; }
GameSceneType SceneManager::SceneType() { return Table().Current; }
GameSceneType SceneManager::NextSceneType() { return Table().Next; }
GameSceneType SceneManager::PreSceneType() { return Table().Previous; }
bool SceneManager::IsLoadedRes() { return Table().IsLoadedRes; }

void SceneManager::LoadData() {
  for (GameSceneBase* scene : Table().Scenes) scene->LoadData();
}

bool SceneManager::IsLoadDataComplete() {
  return std::ranges::all_of(Table().Scenes, &GameSceneBase::IsLoadDataComplete);
}

void SceneManager::LoadRes() {
  SceneTable& table = Table();
  for (GameSceneBase* scene : table.Scenes) scene->LoadRes();
  PrefabPool::NewInstance("Prefabs/Effects/EFF_zhuanchang", {&table, &SceneTable::CloseSwitchSceneEffect},
                          table.SwitchSceneEffect);
  // Says only that loading has been asked for; IsLoadResComplete tells when it is done.
  table.IsLoadedRes = true;
}

bool SceneManager::IsLoadResComplete() {
  const auto& effect = Table().SwitchSceneEffect;
  return std::ranges::all_of(Table().Scenes, &GameSceneBase::IsLoadResComplete) && effect && effect->Valid();
}

void SceneManager::Init() {
  SceneTable& table = Table();
  // A second call before Destroy does nothing, so the handlers below are not subscribed twice.
  if (std::exchange(table.IsSceneInited, true)) return;
  for (GameSceneBase* scene : table.Scenes) scene->Init();
  table.WhileInited.Subscribe<WorldEvents::EASLGMainClick>(&table, &SceneTable::OnEvtClick);
  table.WhileInited.Subscribe<EAReqShowSwitchScene>(&table, &SceneTable::PlaySwitchSceneEffect);
  // The clouds are a widget that fills its group, so they take on its place and scale.
  if (table.SwitchSceneEffect) table.SwitchSceneEffect->AddToUIGroup("loading", false);
}

void SceneManager::Update(float dt) {
  if (const auto scene = Table().Find(SceneType())) scene->Update(dt);
}

void SceneManager::Destroy() {
  SceneTable& table = Table();
  // Ends before the scenes are destroyed, so that no tap or delayed switch reaches one that is
  // gone.
  table.WhileInited.End();
  PrefabPool::FreeInstance(table.SwitchSceneEffect);
  for (GameSceneBase* scene : table.Scenes) scene->Destroy();
  table.NextSceneParam = {};
  table.Next = table.Current = GameSceneType::None;
  table.IsLoadedRes = table.IsSceneInited = false;
}

void SceneManager::LeaveCity() { EnterWorld({.Pos = CLientCoreModelManager::Get<ClientCoreUserModel>()->Pos}); }

void SceneManager::EnterWorld() {
  // An NPC city and a dungeon have their own way out; from elsewhere the camera goes to the
  // player's city.
  if (SceneType() == GameSceneType::NpcCity) return LeaveNpcCity();
  if (SceneType() == GameSceneType::Instance) return LeaveInstance();
  LeaveCity();
}

void SceneManager::LeaveInstance() {
  if (PreSceneType() == GameSceneType::NpcCity) return EnterNpcCity(NpcCity::GetCityInfo());
  // With no scene before this one the type is None, which equals an idle Next, so ChangeScene
  // drops the request.
  ChangeScene(PreSceneType(), {});
}

void SceneManager::ChangeScene(GameSceneType type, UserData parameters) {
  SceneTable& table = Table();
  if (type == table.Next) return;
  table.Next = type;
  table.NextSceneParam = std::move(parameters);
  const bool isCovered = table.NeedPlaySwitchSceneEffect();
  if (isCovered) table.PlaySwitchSceneEffect();
  // The first entry has no old scene to keep on show, so it happens at once under the clouds. City
  // to world shows the clouds at 0 s and switches at 0.65 s.
  if (isCovered && table.Current != GameSceneType::None) {
    GameCore::Timer().AddTask(table.WhileInited, kSwitchDelay, false, &ChangeSceneImmediately);
  } else {
    ChangeSceneImmediately();
  }
}

void SceneManager::ChangeSceneImmediately() {
  SceneTable& table = Table();
  // Two switches asked for in quick succession each wait behind the clouds: the first to come due makes the later
  // one, and leaves the second nothing to do.
  if (table.Next == GameSceneType::None) return;
  const auto next = table.Find(table.Next);
  if (!next) return Log::Error("nextScene = {0} SceneType = {1}", table.Next, table.Current);

  if (const auto current = table.Find(table.Current)) current->Leave();
  // Leave has run with Current still naming the old scene; Enter runs with it naming the new one.
  // Next is cleared only afterwards.
  table.Previous = std::exchange(table.Current, table.Next);
  next->Enter(std::exchange(table.NextSceneParam, {}));
  table.Next = GameSceneType::None;

  if (table.Current == GameSceneType::World) {
    EAEnterWorld::Fire();
  } else if (table.Current != GameSceneType::Instance) {
    // World::Enter fires EAEnterCity itself, and a dungeon gets neither event.
    EAEnterCity::Fire(table.Current);
  }
}

}  // namespace velmora
