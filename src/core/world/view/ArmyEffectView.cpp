/*
 * Keeps one slot for each effect type and brings its instance in line with the wanted state. The
 * public calls record position and visibility in the slot, and Apply carries them over to the
 * instance once there is one. Since loads end in any order, Apply runs again when an effect
 * arrives and when the ship does. The playing type is tracked apart from visibility, so a timed
 * effect can still be seen after another has taken its place.
 */
#include "core/world/view/ArmyEffectView.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/view/ArmyView.h"
#include "engine/render/Resting.h"

namespace velmora {
namespace {

using EffectType = ArmyEffectView::EffectType;
using EffectConfig = ArmyEffectView::EffectConfig;

}  // namespace

// The entries must keep the order of the enum, since ConfigOf finds them by position. The two
// battle types share a prefab, but each has a slot and an instance of its own.
const std::array<EffectConfig, static_cast<size_t>(EffectType::Num)> ArmyEffectView::EffectConfigs{{
    {EffectType::Idle, "Prefabs/Effects/EFF_Chuan_DaiJi", true},
    {EffectType::Move, "Prefabs/Effects/EFF_Chuan_YiDong", true},
    {EffectType::Collect, "Prefabs/Effects/EFF_CaiJI", false},
    {EffectType::Defend, "Prefabs/Effects/EFF_ZhuZha", false},
    {EffectType::OccupySuccess, "Prefabs/Effects/EFF_ZhanLing", false, 2},
    {EffectType::BattleMonster, "Prefabs/Effects/EFF_KaiPao_Zuo", true},
    {EffectType::BattlePlayer, "Prefabs/Effects/EFF_KaiPao_Zuo", true},
    {EffectType::Explore, "Prefabs/Effects/EFF_BuYuWang", true},
}};

namespace {

// None and Num are no valid arguments: at() throws for them.
const EffectConfig& ConfigOf(EffectType type) { return ArmyEffectView::EffectConfigs.at(static_cast<size_t>(type)); }

}  // namespace

void ArmyEffectView::Init(ArmyView& armyView) { m_ArmyView = armyView; }

void ArmyEffectView::Destroy() {
  for (Effect& effect : m_Effects) {
    // It may hang below the ship, so it is moved to the fleet's root before it goes back to the
    // pool.
    if (effect.Instance && m_ArmyView) effect.Instance->SetParent(m_ArmyView->RootTrans, false);
    PrefabPool::FreeInstance(effect.Instance);
    effect = {};
  }
  m_PlayingEffect = EffectType::None;
  m_ArmyView = nullptr;
  RenewLife();
}

void ArmyEffectView::ArmyViewLoadComplete() {
  // Effects that follow the ship and came before it were held hidden below the root. Now they move
  // to the ship and show.
  for (const EffectConfig& config : EffectConfigs) Apply(config.Type);
}

void ArmyEffectView::PlayEffect(EffectType type, const Vector3& position) {
  Effect& effect = EffectOf(type);
  effect.Position = position;
  // Only the new position is taken over.
  if (type == m_PlayingEffect) return Apply(type);

  // This must precede the next two lines, since it clears m_PlayingEffect and hides every untimed
  // type, the new one included.
  StopAllEffects();
  m_PlayingEffect = type;
  effect.IsShown = true;
  const EffectConfig& config = ConfigOf(type);
  if (effect.Instance) {
    Apply(type);
  } else {
    // Apply reads the slot when the load ends, so an effect stopped in the meantime arrives
    // hidden.
    PrefabPool::NewInstance(config.Name, {this, [this, type] { Apply(type); }}, effect.Instance);
  }
  if (config.Duration > 0) {
    GameCore::Timer().AddTask<EffectType>(config.Duration, false, {this, &ArmyEffectView::StopEffect}, type);
  }
}

void ArmyEffectView::PlayWorkEffect(ClientCoreEAoiArmyState armyState, const Vector3& position) {
  // Other states neither start nor stop an effect.
  if (armyState == ClientCoreEAoiArmyState::AasCollect) PlayEffect(EffectType::Collect, position);
  if (armyState == ClientCoreEAoiArmyState::AasDefend) PlayEffect(EffectType::Defend, position);
}

void ArmyEffectView::StopEffect(EffectType type) {
  EffectOf(type).IsShown = false;
  Apply(type);
}

void ArmyEffectView::StopAllEffects() {
  for (const EffectConfig& config : EffectConfigs) {
    if (config.Duration == 0) StopEffect(config.Type);
  }
  m_PlayingEffect = EffectType::None;
}

void ArmyEffectView::FollowResting() {
  if (!m_ArmyView) return;
  const bool resting = m_ArmyView->IsResting();
  for (const Effect& effect : m_Effects) {
    if (effect.Instance && effect.Instance->Valid()) SetRestingBelow(*effect.Instance->Trans(), resting);
  }
}

// The effect and the ship load in either order.
void ArmyEffectView::Apply(EffectType type) {
  const Effect& effect = EffectOf(type);
  if (!effect.Instance || !m_ArmyView) return;
  const Handle<SceneObject> parent =
      ConfigOf(type).FollowArmy ? m_ArmyView->ArmyInstance()->Trans() : m_ArmyView->RootTrans;
  // With no ship yet, a following effect waits below the root, and the line after next keeps it
  // hidden.
  effect.Instance->SetParent(parent ? parent : m_ArmyView->RootTrans, false);
  effect.Instance->SetPosition(effect.Position);
  effect.Instance->SetVisible(effect.IsShown && parent);
  // An instance that arrives while the fleet rests has missed FollowResting, so it is put to rest
  // here. Waking is left to FollowResting.
  if (m_ArmyView->IsResting() && effect.Instance->Valid()) SetRestingBelow(*effect.Instance->Trans(), true);
}

}  // namespace velmora
