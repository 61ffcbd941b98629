#pragma once

namespace velmora {

void RegisterReports();
// Opens the details of a scouting report as they arrive. Once the game layer's buses run.
void StartReports();

}  // namespace velmora
