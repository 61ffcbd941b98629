#pragma once

namespace velmora {

// The harbour's tasks.
void RegisterCityTasks();

}  // namespace velmora
