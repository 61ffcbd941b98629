#pragma once

#include <map>

#include "ui/UIFormController.h"

namespace velmora {

// Picks the player's portrait from those that they have gained.
class ChangeHeadIconFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = ChangeHeadIconFormController;

  void RefleshScrollView();
  void OnSelectChange(int iconId);
  void ResetHeadIconShow(int iconId);
  void OnClickConfirm();

  std::map<int, Handle<ReferenceCollector>> m_HeadIcons;  // By row of Lordhead.
  int m_iNowIcon = 0;                                     // At the opening.
  int m_SelectIcon = 0;
};

}  // namespace velmora
