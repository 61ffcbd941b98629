#pragma once

#include "messages/Forward.h"

namespace velmora {

// Hands each part of a login's snapshot to the model that owns it. The models' composition root knows them all and
// sets it as it makes the models; the player's profile, which hears the snapshot first, calls it.
using LoginSnapshotHandout = void (*)(const Msg::NsRespondUserInfo& snapshot);
void SetLoginSnapshotHandout(LoginSnapshotHandout handout);

}  // namespace velmora
