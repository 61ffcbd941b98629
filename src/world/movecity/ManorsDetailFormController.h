#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/text/Markup.h"
#include "models/world/UserManor.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/ShortList.h"
#include "views/world/ManorsDetail.h"

namespace velmora {

class SceneObject;

// One line of a list of yields: the currency's icon and the amount.
void ShowIncome(const Handle<CommonImage>& icon, const Handle<CommonText>& income, int type, int amount);

// A list of yields, an icon and an amount a line, for those of at least 1. The overview and each territory's row
// have one each, of the same keys.
template <class LineView>
class IncomeList : public Trackable {
 public:
  // The copies stand beside the pattern.
  void Bind(const Handle<SceneObject>& pattern) {
    m_Lines.Bind(pattern->Parent(), pattern, {this, [this](Line& line, int index) {
                                                const auto [type, amount] = m_Shown.at(index);
                                                ShowIncome(line.View.Icon, line.View.Income, type, amount);
                                              }});
  }
  void Show(const UserManor::Yield& yield) {
    m_Shown.clear();
    for (const auto& [type, amount] : yield) {
      if (amount >= 1) m_Shown.emplace_back(type, amount);
    }
    m_Lines.Show(static_cast<int>(m_Shown.size()));
  }
  void Clear() { m_Lines.Clear(); }

 private:
  struct Line : ListRow {
    explicit Line(ListCell& cell) : ListRow(cell) { View.Bind(RC()); }
    LineView View;
  };

  ShortList<Line> m_Lines;
  std::vector<std::pair<int, int>> m_Shown;
};

// A territory's row, with its own list of what it yields.
class ManorRow : public ListRow {
 public:
  explicit ManorRow(ListCell& cell);
  ManorsDetailView::NodeTemplateView View;
  IncomeList<ManorsDetailView::NodeTemplateView::IncomeDetailsView> Incomes;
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
  IncomeList<ManorsDetailView::IncomeOverviewView> m_IncomeOverview;
  ManorsDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
