// Where the features meet the start-up. Nothing else in app/ needs to change for a new one.
#pragma once

namespace velmora {

// Form controllers and template components, before any form opens.
void RegisterFeatures();
// The managers that listen for the whole run, once the game layer's components are there.
void StartFeatures();
// The singletons, and the hooks through which lower folders read models, once the models are there.
void ConnectModels();
// A fresh view of the city, for each login.
void InstallCityView();

}  // namespace velmora
