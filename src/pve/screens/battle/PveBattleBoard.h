#pragma once

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "dungeon/run/ClientEvents.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"
#include "game/HotfixObjectPool.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/PveCardBoard.h"

namespace velmora {

class CBubbleTips;
class CommonButton;
class EntityFlyInPve;
class EntityInPve;
class PveBattleCards;
class PveBattleEffects;
class PveBattleRows;
class PveBattleTutorial;
class PveDistributeItem;
class Scope;
class Sprite;

// The cards of the board: each entity that comes into view gets a pooled card on its slot, leaves in the style of its
// reason, and counts its rounds; a hand-out's icons fly from the giver to the hero. It takes the run's events about
// cards, and sees only what the battle screen gives it here.
class PveBattleBoard final : public PveCardBoard {
 public:
  // What of the screen the board plays on. The references outlive it: they are members of the screen that owns it.
  struct Stage {
    Scope& whileOpen;
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    PveBattleCards& cards;
    PveBattleRows& rows;
    PveBattleTutorial& tutorial;
    PveBattleEffects& effects;
    CBubbleTips& bubble;
    PveDistributeItem& handOut;
    // The hero's slot, the holder of cards and icons on their way, the hero's debut panel and the death warning.
    Handle<SceneObject> hero, distributeRoot, heroDebut, deathWarning;
    Handle<CommonButton> runButton;
    // Makes a new card answer taps.
    Delegate<void(EntityInPve&)> wireTaps;
  };

  explicit PveBattleBoard(Stage stage);
  ~PveBattleBoard() override;

  // The run's events.
  void AddEntity(int entitySerialId, int skillTableId, int traitTableId);
  void RemoveEntity(const pve::RemoveEntityClientEventParam& param);
  void ChangeIcon(const pve::ChangeIconClientEventParam& param);
  void DistributeItem(const pve::DistributeItemClientEventParam& param);
  void StartRound();
  void OnUpdateRound(int serialId);

  // What the cards ask.
  Ptr<EntityInPve> GetEntityInPve(int serialId) const override;
  void AppearBubbleDriving(EntityInPve& card) override;
  void OnDeathWarning(bool isWarning) override;
  bool IsOpenWarningUI() const override;
  void OnBossRevealed(EntityInPve& card) override;
  void OnTurnBackRevealed() override;

  // What the other parts ask.
  Handle<SceneObject> GetEntityTransformRoot(const pve::OptionalPosition& position) const;
  std::shared_ptr<DrivingParam> GetDrivingParam(EntityInPve& card, ConditionState state);
  void ShowBossBubble();
  void RemoveEntityDueToTalk(const Ref<EntityInPve>& card);
  // Every card off the board.
  void RemoveAllEntityInPve();
  // The screen closes: the flights still waiting stop, and the boss is forgotten.
  void OnClose();

 private:
  using Self = PveBattleBoard;
  // An icon's way to the bag, prepared before it starts.
  struct Flight {
    Sequence sequence;
    Ref<EntityFlyInPve> icon;
    bool started = false;
  };

  bool HasRun() const;
  void AddEntityInBattle(const Ref<pve::EntityBase>& entity, const Ref<EntityInPve>& card, const Ref<Sprite>& icon,
                         const std::string& effectName, int reservation);
  void PlaceCardEffect(const Ref<EntityInPve>& card, const std::string& effectName);
  std::optional<std::pair<int, int>> SlotOf(const pve::EntityPosition& position, bool& outOfRange) const;
  void AttachEntityCardToPosition(const pve::OptionalPosition& position, const Handle<SceneObject>& child);
  void AttachEntityCardToDistributePosition(const Handle<SceneObject>& child);
  void RemoveEntityDueToFlyToBag(const Ref<EntityInPve>& card);
  void RemoveEntityDueToSkill(const Ref<EntityInPve>& card);
  void RemoveEntityDueToMove(const Ref<EntityInPve>& card);
  void DelayRemoveEntity(const Ref<EntityInPve>& card);
  void UnSpawnEnityInPve(const Ref<EntityInPve>& card);
  void DisAppearBubbleDriving(EntityInPve& card);
  void StartFlights(std::vector<Flight>& flights, size_t itemCount);

  Stage m_Stage;
  Handle<ObjectPool<EntityFlyInPve>> entityFlyInPvePool;
  // The flights of the boss's loot in the first voyage, which wait for each other.
  std::vector<Flight> m_TweenList;
  Handle<EntityInPve> m_BossEntityInPve;
};

}  // namespace velmora
