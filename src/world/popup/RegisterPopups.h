#pragma once

namespace velmora {

void RegisterPopups();

}  // namespace velmora
