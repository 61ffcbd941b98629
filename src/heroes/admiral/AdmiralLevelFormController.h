#pragma once

#include <array>
#include <string>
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

  // The values of a level, in the cells of the table and of the level-up panel, whose views name them alike.
  template <class View>
  static void ShowValues(const View& view, const DRMainlord& row) {
    const auto texts = ValueTexts(row);
    view.LabActionPonit->SetText(texts[0]);
    view.LabActionRecovery->SetText(texts[1]);
    view.LabFreeSpeedup->SetText(texts[2]);
    view.LabTreasure->SetText(texts[3]);
    view.LabGift->SetText(texts[4]);
  }
  // Action points, their recovery, the free speed-up, treasures and talent points, as they show.
  static std::array<std::string, 5> ValueTexts(const DRMainlord& row);

 private:
  void ReloadItem(ListCell& cell, int index);

  std::vector<Ptr<const DRMainlord>> m_MainlordData;
  LoopList<> m_LoopScrollView;
  AdmiralLevelView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
