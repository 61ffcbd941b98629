#pragma once

#include <map>
#include <vector>

#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/account/ChangeHeadIcon.h"

namespace velmora {

// Picks the player's portrait from those that they have gained.
class ChangeHeadIconFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = ChangeHeadIconFormController;

  void RefleshScrollView();
  void FillHeadCell(ListCell& cell, int index);
  void OnSelectChange(int iconId);
  void ResetHeadIconShow(int iconId);
  void OnClickConfirm();

  ShortList<> m_HeadCells;
  std::vector<int> m_ShownIcons;                   // Rows of Lordhead, one for each cell.
  std::map<int, Handle<SceneObject>> m_HeadIcons;  // The cells' selection frames, by row of Lordhead.
  int m_iNowIcon = 0;                              // At the opening.
  int m_SelectIcon = 0;
  ChangeHeadIconView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
