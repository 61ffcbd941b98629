#pragma once

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/world/events/NpcCityEvents.h"
#include "core/world/model/UserArmyQueue.h"
#include "data/TableConst.h"
#include "models/explore/CityScreenParams.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/world/NpcCityHall.h"

namespace velmora {

class Image;
class Sprite;

// One force's share of the city: its name, its bar and its percent.
class ForceShareRow : public ListRow {
 public:
  explicit ForceShareRow(ListCell& cell);
  // Without a fill of its own the bar keeps the template's colour.
  void Show(int force, double share, std::optional<TableConst> fill);

 private:
  NpcCityHallView::ForceTemplateView m_View;
  Ref<Sprite> m_TemplateFill;
};

// The city hall of an NPC city: who holds how much of the city, largest share first, and its capital, with the way to
// invest in it.
class NpcCityHallFormController : public UGuiFormController {
 public:
  using Self = NpcCityHallFormController;
  using Parameters = CityInfoParameters;
  static Parameters Sample() { return {.CityId = 1, .ViewOnlyStatus = false}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // A share as the rows print it: to two decimals of a percent, rounded to nearest.
  static float SharePercent(double share);

 private:
  void ShowHall();
  void RefreshForces();
  void OpenInvest();
  void EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event);

  // With a share above 0, largest first, and the colour of each.
  std::vector<std::tuple<int, double, std::optional<TableConst>>> sorted_forces;
  ShortList<ForceShareRow> force_rows_;
  int city_id_ = 0;
  bool view_only_status_ = false;
  Handle<SceneObject> city_instance_;
  NpcCityHallView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
