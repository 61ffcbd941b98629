#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Routine.h"
#include "messages/Battle.h"
#include "models/mail/MailList.h"
#include "models/world/ReplayBattleParam.h"
#include "panels/params/ReplayParams.h"
#include "ui/UIFormController.h"

namespace velmora {

class Image;
class Text;
class ReferenceCollector;
struct DRMonsterslg;

// A recorded sea battle played round by round: each side's commander, its four soldier groups, their losses and
// skills, and at the end of a report's replay the settlement with its stars.
class ReplayBattleFormController : public UGuiFormController {
 public:
  using Param = ReplayBattleParam;
  using AdapaterParam = ReplayAdapaterParam;
  using EReplayType = ReplayAdapaterParam::EReplayType;
  using Parameters = Param;
  // A battle that comes from no report.
  using AlsoOpensWith = AdapaterParam;
  static Parameters Sample();

  enum Side { Player = 0, Enemy = 1, Num = 2 };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { closeUI(); }

  int TotalRounds() const { return m_iTotalRoundCount; }
  int CurrentRound() const { return m_iCurrectRound; }
  bool IsPaused() const { return m_bPause; }
  int Stars() const { return m_Param ? m_Param->Start : -1; }

  // One soldier group on the board.
  struct SoldierInBattle {
    Handle<SceneObject> Obj;
    int Count = 0;
    int SubNum = 0;
    bool IsShown = false;
    // Level to soldiers, as the fight began.
    std::map<int, int> Levels;
    int DetailType = 0;
  };

  struct HeroInBattle {
    Handle<SceneObject> Obj;
    int m_IconTableId = 0;
    int m_iTotalHP = 0;
    int m_iHP = 0;
    int reduceHp = 0;
  };

  struct SideData {
    Msg::PbArmy Army;
    bool HasArmy = false;
    std::vector<Msg::PbRound> Rounds;
    std::array<SoldierInBattle, 4> Soldiers;
    HeroInBattle Hero;
    bool m_ForbidShowMonsterDetail = false;
  };

 private:
  using Self = ReplayBattleFormController;

  void closeUI() { Close(); }
  void RefleshUI();
  void OnPlay();
  void OnPauseBattle();
  void OnQuickFinish();
  void OnSkipButtonClick();
  void OnRcvBattleInfo(const MailList::EAGetBattleInfo& event);

  void RefleshSide(Side side);
  void SetupHero(Side side);
  int LossOf(Side side, const Msg::PbSoldier& soldier, bool apply);
  int CacleStart();
  void ShowSoldier(SoldierInBattle& soldier);
  void OpenSoldierDetail(Side side, int index);

  Routine PlayBattle();
  Routine Pause();
  Routine PlayHeroSkill(Side side, int round);
  Routine PlaySide(Side side, int round);
  Routine BeAttack(Side side, int index);
  Routine ResultBattle();
  Routine TweenBar(Handle<Image> bar, float from, float to);
  void ApplyLosses(Side side, int round);
  void ReduceHP(Side side);
  void SetRoundText(int played);
  void ShowSettlement();
  void EndPlayback();
  void ShowChallengeResult();

  ReferenceCollector& SideElements(Side side, std::string_view name);

  std::array<SideData, Num> m_Sides;
  int m_iTotalRoundCount = 0;
  int m_iCurrectRound = 0;
  bool m_bPause = false;
  RoutineHandle m_Playback;
  RoutineHandle m_QuickFinish;
  Action AfterPause;
  std::optional<Param> m_Param;
  EReplayType m_ReplayType = EReplayType::Invalid;
  std::optional<AdapaterParam> m_AdapterParam;
  int m_CurBattleIndex = 0;
  // Which steps of the current round have been shown, so that a quick finish does not take them again.
  int m_StepsDone = 0;
  // Ends with each set-up: its one-second wait, and what it started.
  Scope m_WhileSetUp;
  std::vector<Ref<class SkeletonEntity>> m_HeroAnims;
};

}  // namespace velmora
