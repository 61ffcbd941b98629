#pragma once

#include "ui/UIFormController.h"
#include "views/world/FirstDiscoveredCityMask.h"

namespace velmora {

// The flourish over an NPC city that the player is the first to find. A tap anywhere ends it.
class FirstDiscoveredCityMaskFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void PlayEffect();
  void DestroyEeffect();

  Handle<SceneObject> discovered_city_effect_;
  FirstDiscoveredCityMaskView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
