#pragma once

#include <map>
#include <memory>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CBubbleTips;
class EffSceneObject;
class EntityInPve;
class PveBattleRescue;
class Scope;
struct EAPveLeavingMaze;

namespace pve {
class EntityBase;
class Pve;
}  // namespace pve

// How far the tutorial's run has come. The marks hold or free the board's taps, the run button and the hints.
struct PveNoviceMarks {
  // The death warning is up, and the rescue with it: taps and scrolls wait.
  bool m_IsNoviceWarning = false;
  bool m_IsNoviceBossAppear = false;
  // The first monster fell, and the player has not yet moved on.
  bool m_IsNovicePveKillMonster = false;
  bool m_IsNovicePveGo = false;
  bool m_IsNovicePveKillBoss = false;
  // The first piece of gear, the first scroll and the college have had their hint.
  bool m_IsNoviceEquipment = false;
  bool m_IsNoviceScroll = false;
  bool m_IsNoviceCollege = false;
  // The chests of the boss's loot taken so far; the settlement follows the last.
  int m_ChestCancelCount = 0;
};

// The first voyage's script over the battle screen, and the pointing finger of the guided dungeon. The other parts of
// the screen ask it whether a tap, a click or a move may happen and tell it what did; every rule of the tutorial's
// run is here, so that the rest of the screen plays every run alike.
class PveBattleTutorial : public Trackable {
 public:
  static constexpr int kNoviceDungeonId = 1031004;
  static constexpr int kGuidedDungeonId = 1034024;
  static constexpr int m_ChestCount = 4;

  // What of the screen the script plays on. The references outlive it: they are members of the screen that owns it.
  struct Stage {
    Scope& whileOpen;
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    // The cards on the board, by serial id.
    const std::map<int, Ref<EntityInPve>>& cards;
    CBubbleTips& bubble;
    // The bubble's view, the hero's card, the rescuer's panel and the guide's finger with its anchor.
    Handle<SceneObject> bubbleView, hero, ally, guide, guideObj;
    // A card leaves the board as after a talk.
    Delegate<void(const Ref<EntityInPve>&)> removeByTalk;
    // The voyage is over: its settlement opens.
    Action openSettlement;
  };

  explicit PveBattleTutorial(Stage stage);
  ~PveBattleTutorial() override;

  // Whether the run now played is the first voyage.
  bool IsNovicePve() const;

  // The questions of the other parts.
  // A tap on a card, or a scroll's choice of target, is taken: not while the rescue plays.
  bool TakesTaps() const { return !m_Novice.m_IsNoviceWarning; }
  // A tapped card is clicked: not once the boss has fallen, when the loot collects itself.
  bool SendsClicks() const { return !m_Novice.m_IsNovicePveKillBoss; }
  // The run button may move on: not once the boss has shown.
  bool MayMoveOn() const { return !m_Novice.m_IsNoviceBossAppear && !m_Novice.m_IsNovicePveKillBoss; }
  // The back key may leave: not from the boss's fall to the settlement, while the loot collects itself.
  bool MayEscape() const { return !m_EscapeHeld; }
  // The finger points at the way home.
  bool PointsHome() const { return m_Stage.guide && m_Stage.guide->ActiveSelf(); }
  // The loot now flying home is the boss's, which ends the voyage chest by chest.
  bool CollectsLoot() const { return IsNovicePve() && m_Novice.m_IsNovicePveKillBoss; }

  // What happened, for the script to follow.
  // Each opening of the screen starts without the last run's locks.
  void OnOpen();
  // A new run of this dungeon.
  void OnNewRun(int instanceId);
  void OnClose();
  // The hero's debut is over.
  void OnDebutEnd();
  // Once a tap has been handled.
  void AfterTap(pve::EntityBase& entity);
  // The run button was pressed and may move on.
  void OnMoveOn();
  // A card of the entity leaves the board.
  void OnCardLeaving(int tableId);
  // A card's entity fell to a skill. True in the first voyage, whose deaths play no scene.
  bool OnKilledBySkill(int tableId);
  // An item handed out, and one that has flown home.
  void OnHandedOut(int tableId);
  void OnLootArrived(int tableId);
  void OnBossRevealed();
  void OnDeathWarning(bool isWarning);
  void OnKillReported(int monsterId);
  // The maze is left: the finger goes, and with it the one on the way home.
  void OnCloseGuide(const EAPveLeavingMaze& e);

  // The script's steps.
  void OnHandleNovicePve();
  void OnBulleTips();
  void OnHideBulleTips();
  void OnAppearCollegeInNovice();
  void GuideHandle();
  void SetGuideUIObj(const Ref<EffSceneObject>& effect);
  Ptr<EntityInPve> GetEntityInNovicePve(int entityId) const;
  void OnKillBoss();
  void AttackOtherMonsterInNovicePve(int itemId, int tappedSerial);
  void RemoveChestInNovicePve(int itemId);
  void NovicePveKillMonsterEvent(int monsterId);
  void OnNoviceBossAppear();
  // The hero's forced strike on a card, outside the player's turn.
  void SendUseSkillEvent(int serialId);

  PveBattleRescue& Rescue() { return *m_Rescue; }
  const PveNoviceMarks& Marks() const { return m_Novice; }
  PveNoviceMarks& Marks() { return m_Novice; }

 private:
  using Self = PveBattleTutorial;

  bool HasRun() const;
  void NoviceTap(pve::EntityBase& entity);
  void NoviceRemoval(int entityType);
  // The rescuer has gone: the boss is dead and its loot may be collected.
  void OnRescued();
  // The voyage's settlement opens, and the back key works again.
  void OpenSettlement();

  Stage m_Stage;
  PveNoviceMarks m_Novice;
  std::unique_ptr<PveBattleRescue> m_Rescue;
  Ref<EffSceneObject> m_GuideUIObj;
  bool m_EscapeHeld = false;
};

}  // namespace velmora
