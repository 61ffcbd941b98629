#pragma once

#include "core/world/events/WorldEvents.h"
#include "panels/params/CityMoreInfoParam.h"
#include "panels/params/SmithyStrengthenParam.h"
#include "ui/UIFormController.h"
#include "views/heroes/SmithyMain.h"

namespace velmora {

// The smithy's hall, from which each workshop opens. It closes when the smithy or the building queues change.
class SmithyMainFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = SmithyMainFormController;

  void ReturnClick() { Close(); }
  void ManufactureClick();
  void ReinforceClick();
  void DecomposeClick();
  void InlayClick();
  void ComposeClick();
  void OverallClick();
  void OnBuildLevelUp(const WorldEvents::EABuildingLevelUp& e);
  void OnBuildingInQueue() { Close(); }
  // The smithy's levels: what each forges, and how much it cuts the strengthening's cost.
  void HelpClick();
  void OpenLevels(const Ref<Prefab>& rowTemplate);
  void SetupRow(CityMoreInfoRow& row, int index);

  // One record for every strengthening form opened from here, written anew before each.
  SmithyStrengthenParam m_UIParam;
  SmithyMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
