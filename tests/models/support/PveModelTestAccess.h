#pragma once

#include "models/ModelManager.h"
#include "models/pve/PveModel.h"

namespace velmora {

// The player's standing in the dungeons as a test would have it, where the login gave another: a newcomer who has
// never been to sea, or a captain whom a login called a novice.
struct PveModelTestAccess {
  static void SetStanding(bool isEnterPve, bool isNovicePve) {
    auto& model = ModelManager::Get<PveModel>();
    model.m_IsEnterPve = isEnterPve;
    model.m_IsNovicePve = isNovicePve;
  }
};

}  // namespace velmora
