#pragma once

#include <map>
#include <memory>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "dungeon/run/ClientEvents.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class BossSkillEffect;
class EntityInPve;
class PveBossAppearBossInfo;
struct PveBattleView;
class Scope;
class UIEntityBase;

// What the run asks to be shown or heard on the board: effects on cards, dashes, summons, sounds, the boss's arrival
// and its skills. It sees only what the battle screen gives it here.
class PveBattleEffects : public Trackable {
 public:
  // What of the screen the effects play on. The references outlive them: they are members of the screen that owns
  // them.
  struct Stage {
    Scope& whileOpen;
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    // The cards on the board, by serial id.
    const std::map<int, Ref<EntityInPve>>& cards;
    // The screen's root, where an effect without a card plays.
    Handle<SceneObject> root;
    // The boss's arrival is over: its words may follow.
    Action bossShown;
  };

  explicit PveBattleEffects(Stage stage);
  ~PveBattleEffects() override;

  void Init(const PveBattleView& view);
  // The boss's panels hidden, as at a new opening.
  void Reset();

  void PlayEffectClient(const pve::PlayEffectBehaviorParam& param);
  void PlaySummonedEffectClient(pve::EntityBase& entity, EntityInPve& summoned);
  void PlaySkillSound(const pve::PlayMusicEvent& event);
  void PlayMusicEvent(int musicId);
  void OpenBossSkillEffect(int serialId, int skillTableId, int effectTableId);

  const Handle<SceneObject>& BossSkillShow() const { return m_BossSkillEffect; }

 private:
  bool HasRun() const;
  Ptr<EntityInPve> CardOf(int serialId) const;
  void OnSetHeroMaskParent(UIEntityBase& widget);

  Stage m_Stage;
  Handle<SceneObject> m_BossAppearInfo, m_BossSkillEffect;
  std::unique_ptr<PveBossAppearBossInfo> m_PveBossAppearBossInfo;
  std::unique_ptr<BossSkillEffect> m_PveBossSkillEffect;
  // Where a dash carries the caster's portrait.
  Handle<SceneObject> m_PursuitObj;
};

}  // namespace velmora
