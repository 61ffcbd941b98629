#pragma once

#include <array>

#include "base/Scope.h"
#include "core/world/model/WorldRecords.h"

namespace velmora {

class ArmyView;
class PrefabInstance;

// The effects of one fleet, of which one at a time counts as playing. Each is loaded when it is first played.
class ArmyEffectView : public Trackable {
 public:
  enum class EffectType {
    None = -1,
    Idle,
    Move,
    Collect,
    Defend,
    OccupySuccess,
    BattleMonster,
    BattlePlayer,
    Explore,
    Num
  };

  struct EffectConfig {
    EffectType Type;
    const char* Name;
    // It hangs below the ship. The others stand on the sea.
    bool FollowArmy;
    // In seconds; 0 plays until it is stopped.
    float Duration = 0;
  };
  // Indexed by type.
  static const std::array<EffectConfig, static_cast<size_t>(EffectType::Num)> EffectConfigs;

  void Init(ArmyView& armyView);
  void Destroy();
  void ArmyViewLoadComplete();

  // The effect that counts as playing is not restarted, even after StopEffect.
  void PlayEffect(EffectType type, const Vector3& position = {});
  void PlayWorkEffect(ClientCoreEAoiArmyState armyState, const Vector3& position);
  void StopEffect(EffectType type);
  // Those with a duration of their own play to their end.
  void StopAllEffects();
  // The effects rest while the fleet's view does (ViewEntity::SetResting).
  void FollowResting();

 private:
  struct Effect {
    Ref<PrefabInstance> Instance;
    Vector3 Position;
    bool IsShown = false;
  };

  Effect& EffectOf(EffectType type) { return m_Effects.at(static_cast<size_t>(type)); }
  void Apply(EffectType type);

  Handle<ArmyView> m_ArmyView;
  std::array<Effect, static_cast<size_t>(EffectType::Num)> m_Effects;
  EffectType m_PlayingEffect = EffectType::None;
};

}  // namespace velmora
