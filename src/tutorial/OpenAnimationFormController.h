#pragma once

#include "game/ProcedureEvents.h"
#include "ui/UIFormController.h"
#include "views/tutorial/OpenAnimation.h"

namespace velmora {

class UIEffectDuration;

// The opening played once before the harbour: it stands in for the start-up picture while it plays, and says when
// it is over.
class OpenAnimationFormController : public UGuiFormController {
 public:
  using EAOpenAnimationClose = velmora::EAOpenAnimationClose;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // Shows or hides the picture of the start-up scene, when there is one.
  static void ShowSplash(bool show);

 private:
  OpenAnimationView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
