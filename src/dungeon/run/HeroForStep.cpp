/*
 * Fetches the run's hero for one step, and logs a warning before returning null if there is none.
 */
#include "dungeon/run/HeroForStep.h"

#include "base/Log.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/run/Pve.h"

namespace velmora::pve {

Ref<HeroEntity> HeroForStep(const Pve& run, std::string_view step) {
  auto hero = run.GetHero();
  if (!hero) Log::Warning("There is no hero on the board for {0}, which is skipped.", step);
  return hero;
}

}  // namespace velmora::pve
