#pragma once

#include <string_view>

#include "base/Ref.h"

namespace velmora::pve {

class HeroEntity;
class Pve;

// The hero, for a step of the run that needs him. A run restored from a spoiled save, or one whose hero left the
// board earlier in the same step, has none: the step is then skipped, and the log names it.
Ref<HeroEntity> HeroForStep(const Pve& run, std::string_view step);

}  // namespace velmora::pve
