#pragma once

#include <map>

#include "data/rows/Forward.h"
#include "ui/UIFormController.h"
#include "views/world/KingCityStrengthen.h"

namespace velmora {

class CommonTimer;
class Prop;

// The groups of the great king city's strengthenings, and how long the last one bought, or its cool-down, has left.
class KingCityStrengthenFormController : public UGuiFormController {
 public:
  using Self = KingCityStrengthenFormController;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void RefreshTimer();

  std::map<int, Ref<Prop>> m_Props;
  Ptr<const DRKingcityeffect> m_CurrentDr;
  KingCityStrengthenView m_View;  // the elements of its template, bound once
};

// The count-down that both strengthening forms show: the running effect's time, then the cool-down's. Hides
// `area` while nothing has been bought.
void ShowStrengthenTimer(const Ptr<const DRKingcityeffect>& current, SceneObject& area, CommonTimer& timer,
                         Action onTick);

}  // namespace velmora
