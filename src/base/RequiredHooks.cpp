/*
 * Keeps named predicates in one shared list and runs them afresh on each query, so the answer
 * changes as hooks get filled.
 */
#include "base/RequiredHooks.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Log.h"

namespace velmora {
namespace {

struct Hook {
  std::string Name;
  std::function<bool()> IsFilled;
};

struct HookList {
  std::vector<Hook> Hooks;
};

}  // namespace

// The first predicate given for a name stays; a later one is dropped without being compared.
void RequiredHooks::Add(std::string name, std::function<bool()> isFilled) {
  auto& hooks = AppStatic<HookList>().Hooks;
  // Registering a library twice names its hooks twice; one check is enough.
  if (std::ranges::find(hooks, name, &Hook::Name) != hooks.end()) return;
  hooks.push_back({std::move(name), std::move(isFilled)});
}

std::vector<std::string> RequiredHooks::Empty() {
  std::vector<std::string> empty;
  for (const Hook& hook : AppStatic<HookList>().Hooks) {
    // An empty std::function stored here would throw std::bad_function_call at this point.
    if (!hook.IsFilled()) empty.push_back(hook.Name);
  }
  return empty;
}

void RequiredHooks::Check() {
  for (const std::string& name : Empty()) Log::Error("The hook '{0}' is still empty at the end of the start-up.", name);
}

}  // namespace velmora
