#pragma once

namespace velmora {

// The defence of the port: its room, the wall, fires, rebirth and the reimbursement.
void RegisterCityDefense();

}  // namespace velmora
