#pragma once

#include <memory>

#include "base/Ref.h"
#include "dungeon/run/ClientEvents.h"
#include "engine/scene/SceneObject.h"
#include "pve/screens/PveScreenParams.h"

namespace velmora {

class PveBattleBoard;
struct PveBattleView;
class ReviveTip;
class Scope;

// The forms that the battle opens over itself, each with the run's question as its parameters, and the notices that
// stand over the board for a moment. While such a form is open the run waits for its answer. It takes the run's events
// that ask for a form, and sees only what the battle screen gives it here.
class PveBattlePanels : public Trackable {
 public:
  // What of the screen the panels work with. The references outlive them: they are members of the screen.
  struct Stage {
    Scope& whileOpen;
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    PveBattleBoard& board;
  };

  explicit PveBattlePanels(Stage stage);
  ~PveBattlePanels() override;

  void Init(const PveBattleView& view);
  // The notices hidden, as at a new opening.
  void Reset();

  // The screen's buttons, and a tap on the hero.
  void OnAdditiveAttBtn();
  void OpenPveItemBag();
  void OpenPveScrollBag();
  // The profession button has nothing to open.
  void OpenPveHeroProfession() {}
  // The first voyage is over: the board is cleared under its settlement.
  void OnOpenSettlement();

  // The run's events.
  void OnTalkPanel();
  void InteractivePanel(const Ref<pve::InteractivePanelBehaviorParam>& param);
  void SubmitItem(const Ref<pve::SubmitItemBehaviorParam>& param);
  void OpenCollege(const Ref<pve::OpenCollegeBehaviorParam>& param);
  void OpenStore(const Ref<pve::OpenStoreBehaviorParam>& param);
  void OnThreeChooseOneClientEvent(const Ref<pve::ThreeChooseOneBehaviorParam>& param);
  void ComposeItem(const Ref<pve::ComposeItemBehaviorParam>& param);
  void ComposeItemComplete(const Ref<pve::ComposeItemBehaviorParam>& param);
  void SacrificeItem(const Ref<pve::SacrificeItemBehaviorParam>& param);
  void SacrificeItemCompelete(const Ref<pve::SacrificeItemBehaviorParam>& param);
  void OnOpenInlay(const Ref<pve::OpenInlayUIFormBehaviorParam>& request);
  void OpenItemBag(pve::PveItemBagFormOpenType openType, bool justRefresh);
  void CloseForm(int formId);
  void OnOpenSettlementUI();
  void BattleFinish();
  void OnReviveByItemBag(int tableId);
  void Performance() {}

 private:
  using Self = PveBattlePanels;

  bool HasRun() const;
  void OnCloseReviveUI();

  Stage m_Stage;
  std::unique_ptr<ReviveTip> m_ReviveTip;
};

}  // namespace velmora
