#pragma once

#include "base/Scope.h"
#include "ui/UIFormController.h"
#include "views/economy/LuckDrawPreview.h"

namespace velmora {

class SlgBagPropNew;
class Text;
struct DRPub;

// The heroes that a pub may give.
class LuckDrawPreviewFormController : public UGuiFormController {
 public:
  using Parameters = Ptr<const DRPub>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void ShowInfo(const DRPub& row);
  void OnClickItem(SlgBagPropNew& cell);

  Scope m_Pools;
  LuckDrawPreviewView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
