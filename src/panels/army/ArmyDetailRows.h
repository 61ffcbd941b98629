// The rows that show a fleet's heroes and soldiers, in its details and in reports.
#pragma once

#include "base/OrderedMap.h"
#include "base/Scope.h"
#include "engine/scene/SceneObject.h"
#include "messages/Forward.h"
#include "ui/widgets/ShortList.h"
#include "views/panels/HeroAvatarRow.h"
#include "views/panels/SoldiersGroupRow.h"

namespace velmora {

class HeroMaskIcon;

// Opens or closes a drop-down, and turns its arrow to match.
void SetFoldedOpen(SceneObject& dropDown, SceneObject& arrow, bool open);

// A hero's picture in a list of a fleet's heroes.
class HeroAvatarRow : public ListRow {
 public:
  explicit HeroAvatarRow(ListCell& cell);
  void Show(int heroId);

 private:
  HeroAvatarRowView m_View;  // the elements of the row, bound once
};

// The soldiers of one type in a list of a fleet's groups, with a line for each level; its header folds them.
class SoldiersGroupRow : public ListRow {
 public:
  explicit SoldiersGroupRow(ListCell& cell);
  // Counts by soldier id. The ids 0 and 1 get no line: with one of them a group shows although it is empty.
  void Show(Msg::ESoldierType type, const OrderedMap<int, int>& soldierInfo);

 private:
  void ClickSoldierHandler();

  SoldiersGroupRowView m_View;  // the elements of the row, bound once
  std::vector<std::pair<int, int>> m_Shown;
  ShortList<> m_Lines;
};

}  // namespace velmora
