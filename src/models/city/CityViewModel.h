#pragma once

#include "models/ServerModel.h"

namespace velmora {

// Carries the level of the flagship's look between the server and the city view, which keeps it in the core's user
// model.
class CityViewModel : public ServerModel<CityViewModel> {
 public:
  // From the view: it has begun to show this level.
  struct EASyncCityViewLevel : HotfixGameEventArgs<EASyncCityViewLevel> {
    int level = 0;
  };
  // To the view: this level is the recorded one.
  struct EAS2C_CityViewLevel : HotfixGameEventArgs<EAS2C_CityViewLevel> {
    int level = 0;
  };

  // The view keeps the level it shows in the core's user model; nothing reads this one.
  int CurrentCityViewLevel = 0;

  using Handles = Messages<Msg::NsCityViewLevel>;
  void On(const Msg::NsCityViewLevel& message);

 protected:
  void OnInit() override;

 private:
  void Synchronization(const EASyncCityViewLevel& event);
};

}  // namespace velmora
