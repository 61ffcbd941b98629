/*
 * Ends a scope, going on past clean-ups that throw a std::exception.
 */
#include "base/Scope.h"

#include "base/Log.h"

namespace velmora {

void Scope::End() {
  RenewLife();
  // A clean-up deferred while these run waits for the next End().
  const auto cleanups = std::exchange(m_Cleanups, {});
  for (auto cleanup = cleanups.rbegin(); cleanup != cleanups.rend(); ++cleanup) {
    try {
      (*cleanup)();
    } catch (const std::exception& error) {
      Log::Error("A clean-up failed: {0}", error.what());
    }
  }
}

}  // namespace velmora
