#pragma once

#include <map>
#include <vector>

#include "messages/Army.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/social/ReplaySoldierDetial.h"

namespace velmora {

// For the form ReplaySoldierDetial.
struct ReplaySoldierDetialParam {
  // Level to soldiers.
  std::map<int, int> SoldierDic;
  Msg::ESoldierType SoldierType{};
};

// The soldiers of one group of a replay, level by level.
class ReplaySoldierDetialFormController : public UGuiFormController {
 public:
  using Param = ReplaySoldierDetialParam;
  using Parameters = Param;
  static Parameters Sample() {
    return {.SoldierDic = {{1, 40}, {3, 120}}, .SoldierType = Msg::ESoldierType::StSwordsman};
  }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnEscape() override { Close(); }

 private:
  using Self = ReplaySoldierDetialFormController;
  // A line of the list, its elements bound as it is made.
  struct LevelRow : ListRow {
    explicit LevelRow(ListCell& cell) : ListRow(cell) { Keys.Bind(RC()); }
    ReplaySoldierDetialView::RowTempView Keys;
  };
  void FillLevel(LevelRow& row, int index);

  ShortList<LevelRow> m_Levels;
  // Level and soldiers, lowest level first.
  std::vector<std::pair<int, int>> m_Shown;
  ReplaySoldierDetialView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
