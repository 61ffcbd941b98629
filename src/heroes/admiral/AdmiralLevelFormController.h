#pragma once

#include <vector>

#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/heroes/AdmiralLevel.h"

namespace velmora {

struct DRMainlord;

// What every admiral level grants, the levels reached marked.
class AdmiralLevelFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The values of a level, in the cells of the table and of the level-up panel.
  static void ShowValues(ReferenceCollector& rc, const DRMainlord& row);

 private:
  void ReloadItem(ListCell& cell, int index);

  std::vector<Ptr<const DRMainlord>> m_MainlordData;
  LoopList<> m_LoopScrollView;
  AdmiralLevelView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
