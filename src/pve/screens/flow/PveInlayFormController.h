#pragma once

#include <memory>

#include "pve/screens/PveScreenParams.h"
#include "pve/screens/flow/PveSelectionRuneInfoPop.h"
#include "ui/UIFormController.h"
#include "views/pve/PveInlay.h"

namespace velmora {

// The runesmith's bench. The run waits here for a rune to be set: the player picks a piece from the bag, then one of
// its sockets, then a rune from the bag, and the pop-up of the bag reports the rune to the run. Closing the bench
// itself tells the run that nothing was set; leaving it for the bag does not.
class PveInlayFormController : public UGuiFormController {
 public:
  using Parameters = OpenInlayFormUIParam;
  // The sample run, with its socketed blade on the bench.
  static Parameters Sample();

  PveInlayFormController();
  ~PveInlayFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnEscape() override { CloseUI(); }

  PveSelectionRuneInfoPop& SelectRuneInfoPop() { return *m_SelectRuneInfoPop; }

 private:
  using Self = PveInlayFormController;

  void OpenItemBagForInlay();
  void CloseUI();

  std::unique_ptr<PveSelectionRuneInfoPop> m_SelectRuneInfoPop;
  Handle<pve::Pve> m_Pve;
  // Whether closing the bench answers the run.
  bool m_IsCloseBehavior = false;
  int itemSerialId = 0;
  PveInlayView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
