#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/text/Markup.h"
#include "models/world/UserManor.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/ShortList.h"

namespace velmora {

class SceneObject;

// A list of yields, an icon and an amount a line, for those of at least 1.
class IncomeList : public Trackable {
 public:
  void Bind(const Handle<SceneObject>& pattern);
  void Show(const UserManor::Yield& yield);
  void Clear() { m_Lines.Clear(); }

 private:
  ShortList<> m_Lines;
  std::vector<std::pair<int, int>> m_Shown;
};

// A territory's row, with its own list of what it yields.
class ManorRow : public ListRow {
 public:
  explicit ManorRow(ListCell& cell);
  IncomeList Incomes;
};

// The player's territories: how many against the limit, what they yield together, and one row for each with its
// level, place, state, date taken and yield, to look at it on the map or to give it up.
class ManorsDetailFormController : public UGuiFormController {
 public:
  using Self = ManorsDetailFormController;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The calendar date of the ticks, as they stand: "2026.3.7".
  static std::string TransNodeDateTime(int64_t occupyTime);
  static std::string TransNodeLongitudeAndLatitude(Vector2Int position);
  // Empty for a state without a name.
  static Markup TransNodeState(Msg::EManorState state);

 private:
  void OnEventRefresh() { RefreshUiForm(); }
  void RefreshUiForm();
  void ClearAllNodes();
  void FillNode(ManorRow& row, int index);

  LoopList<ManorRow> m_Manors;
  std::vector<ManorInfo> m_ManorInfos;
  IncomeList m_IncomeOverview;
};

}  // namespace velmora
