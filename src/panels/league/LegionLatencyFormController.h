#pragma once

#include "models/league/LegionLatencyParameters.h"
#include "ui/UIFormController.h"
#include "views/panels/LegionLatency.h"

namespace velmora {

// Picks how long a rally waits for the alliance's fleets, and hands the wait to whoever starts it.
class LegionLatencyFormController : public UGuiFormController {
 public:
  using Parameters = LegionLatencyParameters;
  static Parameters Sample();

  // The one way in: tells a player who may not start a rally why, and opens the picker for one who may.
  static void SelectLegionLatency(Parameters parameters);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnSelected(int seconds);

 private:
  Parameters m_Parameters;
  LegionLatencyView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
