#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "core/world/events/WorldEvents.h"
#include "dungeon/run/ClientEvents.h"
#include "dungeon/run/Pve.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/EntityFlyInPve.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/PveBattleBoard.h"
#include "pve/screens/battle/PveBattleCards.h"
#include "pve/screens/battle/PveBattleEffects.h"
#include "pve/screens/battle/PveBattlePanels.h"
#include "pve/screens/battle/PveBattleRows.h"
#include "pve/screens/battle/PveBattleSave.h"
#include "pve/screens/battle/PveBattleSkills.h"
#include "pve/screens/battle/PveBattleTaps.h"
#include "pve/screens/battle/PveBattleTutorial.h"
#include "pve/screens/battle/PveBattleVoyage.h"
#include "ui/UIFormController.h"
#include "views/pve/PveBattle.h"

namespace velmora {

class Animator;
class BossSkillEffect;
class CommonButton;
class Image;
class PveBattleHeroDebut;
class PveBossAppearBossInfo;
class PveClient;
class PveDistributeItem;
class PveModel;
class PvePopTips;
class PveProfessionSelect;
class PveSkillCardPanel;
class Text;
class UIEntityBase;

// The dungeon's battle screen: it owns the run, ticks it once a frame, shows its board of cards and turns the
// player's taps into the run's inputs. It keeps the life of its openings and owns parts, each built from what it may
// touch and each taking the run's events that it shows (PveBattleWiring): the board of cards, the forms over the
// battle, the taps and notices, the rows and a row start's side of the screen, the scrolls, the effects, the save
// file and the first voyage's script.
class PveBattleFormController final : public UGuiFormController {
 public:
  using EntityInPve = velmora::EntityInPve;
  using EntityFlyInPve = velmora::EntityFlyInPve;
  using Parameters = WorldEvents::InstanceHeroSelectedEvent;

  static constexpr int kNoviceDungeonId = PveBattleTutorial::kNoviceDungeonId;
  static constexpr int kGuidedDungeonId = PveBattleTutorial::kGuidedDungeonId;
  static constexpr float FadeDuration = 1;
  static constexpr int CellHeight = PveBattleRows::CellHeight;

  // A new run of the tutorial's dungeon with the first three heroes of the tables.
  static Parameters Sample();

  PveBattleFormController();
  ~PveBattleFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void OnEscape() override;

  // The run now played: empty before the first opening, and without data when it could not start.
  const Ref<pve::Pve>& Run() const { return pve; }
  pve::PveData& pveData() const { return *pve->pveData; }
  bool HasRun() const { return pve && pve->pveData; }
  // The first voyage's script, which the other parts ask before a tap, a click or a move.
  PveBattleTutorial& Tutorial() { return *m_Tutorial; }
  // The captain's scrolls and the choice of their targets.
  PveBattleSkills& Skills() { return *m_Skills; }
  // The effects, sounds and boss panels that the run asks for.
  PveBattleEffects& Effects() { return *m_Effects; }
  // The rows of the board, the screen's one speech bubble, the hand-out's panel and the run's client.
  PveBattleRows& Rows() { return *m_Rows; }
  CBubbleTips& Bubble() { return *m_CBubbleTips; }
  PveDistributeItem& HandOut() { return *m_PveDistributeItem; }
  // The panel on which the hero takes one of the professions offered to him.
  PveProfessionSelect& ProfessionSelect() { return *m_PveProfessionSelect; }
  const PveClient& Client() const { return *m_PveClient; }

  // Subscribes the screen's parts to the run's events, each to the part that shows it.
  void WireRun(pve::EventManager& events);

  // The forms and notices over the battle.
  PveBattlePanels& Panels() { return *m_Panels; }
  // The board's cards.
  PveBattleBoard& Board() { return *m_Board; }
  std::shared_ptr<DrivingParam> GetDrivingParam(EntityInPve& card, ConditionState state) {
    return m_Board->GetDrivingParam(card, state);
  }
  void OnDeathWarning(bool isWarning) { m_Board->OnDeathWarning(isWarning); }
  // The cards on the board, by serial id; a card that still loads has an empty entry.
  const std::map<int, Ref<EntityInPve>>& EntitiesInPve() const { return m_Cards.All(); }
  Ptr<EntityInPve> GetEntityInPve(int serialId) const { return m_Board->GetEntityInPve(serialId); }
  // The taps on the board and its small notices.
  PveBattleTaps& Taps() { return *m_Taps; }
  // The run button's press.
  void MoveToNextRow() { m_Taps->MoveToNextRow(); }

 private:
  using Self = PveBattleFormController;

  void WireButtons();
  bool StartNewRun(const WorldEvents::PveStartParam& start);
  bool ResumeRun();
  // Reads the suspended run and takes it up; false when there is none that can be read.
  bool RestoreSuspendedRun();
  void FailToStart(const std::string& why);
  void ResetBoard();
  void OnSerializePveData(const EATemporarilyPart& e);
  void SetCanEsc() { m_IsCanEsc = true; }
  void BackToCity();
  // The debut's end.
  void HidePveBattleHeroDebut();

  Ref<pve::Pve> pve;
  // The client of the run now played.
  Ref<PveClient> m_PveClient;
  // This opening's run could be started or resumed.
  bool m_HasBoard = false;
  // The back key waits out the first seconds of an opening; the tutorial holds it for a while too.
  bool m_IsCanEsc = false;

  // The first voyage's script and its rescue, and the guided dungeon's finger.
  std::unique_ptr<PveBattleTutorial> m_Tutorial;
  // The board's rows and their slots.
  std::unique_ptr<PveBattleRows> m_Rows;
  std::unique_ptr<PveBattleSkills> m_Skills;
  // The board's cards, and the part that shows them.
  PveBattleCards m_Cards;
  std::unique_ptr<PveBattleBoard> m_Board;
  std::unique_ptr<PveBattlePanels> m_Panels;
  std::unique_ptr<PveBattleTaps> m_Taps;
  std::unique_ptr<PveBattleHeroDebut> m_pveBattleHeroDebut;
  std::unique_ptr<PveProfessionSelect> m_PveProfessionSelect;
  std::unique_ptr<PveBattleEffects> m_Effects;
  std::unique_ptr<PveDistributeItem> m_PveDistributeItem;
  std::unique_ptr<CBubbleTips> m_CBubbleTips;
  // A row start's side of the screen, and the blessings bought on the way.
  std::unique_ptr<PveBattleVoyage> m_Voyage;
  // The suspended run's file and the stage reports.
  std::unique_ptr<PveBattleSave> m_Save;
  PveBattleView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
