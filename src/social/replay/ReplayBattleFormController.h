#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Battle.h"
#include "models/mail/MailList.h"
#include "models/world/ReplayBattleParam.h"
#include "panels/params/ReplayParams.h"
#include "social/replay/SettlementBattle.h"
#include "social/replay/SoldierInBattle.h"
#include "ui/UIFormController.h"
#include "views/social/ReplayBattle.h"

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
  void OnRelease() override;
  void OnEscape() override { closeUI(); }

  int TotalRounds() const { return m_iTotalRoundCount; }
  int CurrentRound() const { return m_iCurrectRound; }
  bool IsPaused() const { return m_bPause; }
  int Stars() const { return m_Param ? m_Param->Start : -1; }
  // The battles won in a league monster's series.
  static int LeagueMonsterWins(const std::vector<Ref<const Msg::PbBattle>>& battles);

  // A commander's panel. The two sides' views are alike but of two types, so each copies its own into this one.
  using CommanderView = ReplayBattleView::PlayerHeroView;

  // A side's commander: portrait, name, strength bar and the skill it casts.
  struct HeroInBattle {
    Handle<SceneObject> Obj;
    CommanderView Panel;
    int m_IconTableId = 0;
    // Strength and soldiers in 64 bits, so that a side of two billion soldiers of many hit points never wraps round.
    int64_t m_iTotalHP = 0;
    int64_t m_iHP = 0;
    int64_t reduceHp = 0;
    // Soldiers lost so far: the panel counts them up to what the report lists.
    int64_t m_LostSoldiers = 0;
    int64_t pendingSoldiers = 0;
  };

  struct SideData {
    Msg::PbArmy Army;
    bool HasArmy = false;
    std::vector<Msg::PbRound> Rounds;
    // In the order they became ready: by soldier type for a player's army, by group for a monster.
    std::vector<Handle<SoldierInBattle>> Soldiers;
    // The other side's groups, which fire at these.
    const std::vector<Handle<SoldierInBattle>>* EnemySoldiers = nullptr;
    HeroInBattle Hero;
    Handle<SceneObject> SoldierContent;
    bool m_ForbidShowMonsterDetail = false;

    bool IsInited() const { return Soldiers.size() > 3; }
  };

  const SideData& SideOf(Side side) const { return m_Sides[side]; }

 private:
  using Self = ReplayBattleFormController;

  void closeUI() { Close(); }
  void RefleshUI();
  void OnPlay();
  void OnPauseBattle();
  void OnQuickFinish();
  void OnSkipButtonClick();
  void OnRcvBattleInfo(const MailList::EAGetBattleInfo& event);
  void OnAnswerSkipped(const HotFixNetworkHelper::EAAnswerSkipped& skipped);

  void OnSoldierReady(Side side, SoldierInBattle& soldier);
  void RefleshSide(Side side);
  void SetupSoldiers(Side side);
  void SetupHero(Side side);
  // With `apply`, counts the soldiers that the groups could lose in `soldiers`.
  int64_t LossOf(Side side, const Msg::PbSoldier& soldier, bool apply, int64_t* soldiers = nullptr);
  // A record's count of soldiers, none where a broken one says fewer than none.
  static int64_t Headcount(int32_t count) { return count > 0 ? count : 0; }
  int CacleStart();
  void ClearSide(Side side);
  static void ClearHero(HeroInBattle& hero);
  void ShowResultButton(bool shown);

  Routine PlayBattle();
  Routine Pause();
  Routine PlayHeroSkill(Side side, int round);
  void LoadHeroFigure(Side side, const std::string& figure);
  void OnSkill(Side side, int skillType);
  void HideSkillEff(Side side);
  Routine PlaySide(Side side, int round);
  Routine ResultBattle();
  void PlayQuickly(Side side, int round, bool takeLosses);
  void ApplyLosses(Side side, int round);
  void ReduceHP(Side side);
  void SetRoundText(int played);
  void ShowSettlement();
  void EndPlayback();
  void ShowChallengeResult();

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
  // All eight groups, whichever side they stand on.
  std::vector<Ref<SoldierInBattle>> m_Groups;
  std::unique_ptr<SettlementBattle> m_SettlememtUI;
  ReplayBattleView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
