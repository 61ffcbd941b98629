#pragma once

#include "city/info/BuildingFormController.h"
#include "city/info/CityMoreInfoFormController.h"
#include "views/buildings/CityStore.h"

namespace velmora {

// The warehouse: how much of each resource it keeps safe.
class CityStoreFormController : public BuildingFormController {
 public:
  // A column for each resource, with its picture in the header.
  class Row : public CityMoreInfoFormController::Row {
   public:
    static constexpr int DATA_NUM = 4;

    void Init(const Handle<SceneObject>& go) override;
    void SetAsFirstRow() override { ShowPictures(true); }
    void Setup(const std::array<std::string, DATA_NUM>& texts);

   private:
    void ShowPictures(bool pictures);
  };

  // The warehouse's table of levels, with rows made from this template.
  static CityMoreInfoParam MoreInfo(const Ref<Prefab>& rowTemplate);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefleshUI() override;
  void OpenMoreInfo(const Ref<Prefab>& rowTemplate);
  CityStoreView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
