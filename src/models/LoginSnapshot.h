#pragma once

#include "messages/Forward.h"

namespace velmora {

// Hands each part of the snapshot to the model that owns it. Later models read earlier ones, so the order is fixed.
void DistributeLoginSnapshot(const Msg::NsRespondUserInfo& snapshot);

}  // namespace velmora
