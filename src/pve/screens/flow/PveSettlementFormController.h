#pragma once

#include <memory>

#include "pve/screens/PveScreenParams.h"
#include "pve/screens/flow/PveSettlementPages.h"
#include "ui/UIFormController.h"
#include "views/pve/PveSettlement.h"

namespace velmora {

// The way out of a run, over the battle screen: the settlement and its spoils, the revive page after a death, or the
// question whether to end the run now.
class PveSettlementFormController : public UGuiFormController {
 public:
  using Parameters = PveSettlementBehaviorParam;
  static Parameters Sample();  // the question, in the sample run

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  // Only the buttons leave this form.
  void OnEscape() override {}

  void SwitchToSpoils(const OrderedMap<int, int>& items);
  void CloseUI();

  PveLabyrinthSettlement& Labyrinth() { return m_Labyrinth; }
  PveRevive* Revive() { return m_PveReviveUI.get(); }

 private:
  using Self = PveSettlementFormController;

  void OnFinishCancel();
  void OnFinishOK();
  void ShowSettlement();

  Handle<pve::Pve> m_Pve;
  PveLabyrinthSettlement m_Labyrinth;
  PveSpoilsInfo m_SpoilsInfo;
  std::unique_ptr<PveRevive> m_PveReviveUI;
  PveSettlementView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
