#pragma once

#include <memory>

#include "base/Ref.h"
#include "pve/screens/flow/PveComposeWidgets.h"
#include "ui/UIFormController.h"
#include "views/pve/PveComposeItemPanel.h"

namespace velmora {

namespace pve {
struct ComposeItemBehaviorParam;
}

// A compose on a panel of its own, above the bag: four places filled from the bag, the formulas, and what came out.
// Every close but the way to the bag ends the compose for the run.
class PveComposeItemPanelFormController : public UGuiFormController {
 public:
  using Parameters = Ref<pve::ComposeItemBehaviorParam>;
  // The sample run, with two runes in the places.
  static Parameters Sample();

  PveComposeItemPanelFormController();
  ~PveComposeItemPanelFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { Back(); }

  PveComposeItemFormula& Formula() { return *m_Formula; }

 private:
  using Self = PveComposeItemPanelFormController;

  void ComposeItem();
  void OpenBag();
  void Back();
  void OnOpenFormula();
  void CloseComposeSuccessUI() {}
  void ObtainUIClose();

  Handle<pve::Pve> m_Pve;
  // The open record, whose places are the ones that the run is sent.
  Parameters m_Record;
  bool m_IsCloseBehavior = true;
  std::unique_ptr<PveComposeItem> m_Places;
  std::unique_ptr<PveComposeItemFormula> m_Formula;
  std::unique_ptr<PveComposeObtainItem> m_ObtainItem;
  PveComposeItemPanelView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
