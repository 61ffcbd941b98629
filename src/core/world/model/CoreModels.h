#pragma once

#include <vector>

#include "core/framework/GameModel.h"

namespace velmora {

// The core's models, in the order of their registration. The framework's manager keeps them, and the list lives here,
// above the framework, so that the framework names none of the world; the core's root hands it in
// (CLientCoreModelManager::ListModels).
std::vector<Ref<GameModel>> ListCoreModels();

}  // namespace velmora
