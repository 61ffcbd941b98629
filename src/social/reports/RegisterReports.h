#pragma once

namespace velmora {

void RegisterReports();

}  // namespace velmora
