#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "models/world/UserManor.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"

namespace velmora {

class SceneObject;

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
  static std::string TransNodeState(Msg::EManorState state);

 private:
  void OnEventRefresh() { RefreshUiForm(); }
  void RefreshUiForm();
  void ClearAllNodes();
  void FillNode(ListCell& row, int index);
  // Copies of `pattern` beside it, one for each amount of at least 1; `made` gets them.
  static void AddIncomeItems(const Handle<SceneObject>& pattern, const UserManor::Yield& yield,
                             std::vector<Handle<SceneObject>>& made);
  static void DestroyAll(std::vector<Handle<SceneObject>>& objects);

  LoopList<> m_Manors;
  std::vector<ManorInfo> m_ManorInfos;
  std::vector<Handle<SceneObject>> m_IncomeOverviewObjList;
};

}  // namespace velmora
