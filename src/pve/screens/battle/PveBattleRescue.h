#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CBubbleTips;
class EntityInPve;
class Quorvel;
class Scope;

namespace pve {
class Pve;
}  // namespace pve

// The rescue of the tutorial's boss fight: the ally speaks, burns every monster and the boss one after the other, and
// leaves; then the screen goes on to collect the loot. It plays on a part of the battle screen and sees only that.
class PveBattleRescue : public Trackable {
 public:
  // What of the screen the rescue plays on. The references outlive it: they are members of the screen that owns it.
  struct Stage {
    // Ends the rescue's timers with the screen's opening.
    Scope& whileOpen;
    CBubbleTips& bubble;
    // The ally's panel, which its fire starts from.
    Handle<SceneObject> ally;
    // The cards on the board, by serial id.
    const std::map<int, Ref<EntityInPve>>& cards;
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    // The ally has left and the boss is dead.
    Action rescued;
  };

  explicit PveBattleRescue(Stage stage);
  ~PveBattleRescue() override;

  void OnQuorvelAppear();
  void OnQuorvelTips();
  void OnBossTips();
  void OnMonsterAttack();
  void OnMonsterFinish();
  void OnBossAttackFinishTips();
  void OnQuorvelFinish();
  void OnKillBossTips();

  // Forgets the cards of the last rescue.
  void Reset();
  // The screen closes: the ally goes, and with it the cards it meant to burn.
  void End();

 private:
  Stage m_Stage;
  std::unique_ptr<Quorvel> m_Quorvel;
  std::deque<Handle<EntityInPve>> m_Queue;
  std::vector<Handle<EntityInPve>> m_TransList;
  int m_BossSerialId = 0;
};

}  // namespace velmora
