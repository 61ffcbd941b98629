#include "core/framework/GameModuleManager.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/framework/ReferencePool.h"

namespace velmora {
namespace {

struct Entry {
  const std::type_info* Type;
  int Priority;
  Handle<ClientCoreModule> Module;
  Ref<ClientCoreModule> Owned;
};

// What the pass calls, in the order of Entries: a frame reads this short list and not the entries, and copies
// nothing.
struct Due {
  ClientCoreModule* Module;
  Lifetime Life;
};

struct Modules {
  std::vector<Entry> Entries;
  std::vector<Due> Pass;
  // Set when a module joins; the pass is built again before the next one starts.
  bool PassStale = true;
  int Passes = 0;
  // What a shutdown in the middle of a pass let go of, kept until the pass ends.
  std::vector<Entry> Retired;
};

Modules& State() { return AppStatic<Modules>(); }

// Counts the passes under way, a throw out of one included.
struct InPass {
  explicit InPass(Modules& modules) : Of(modules) { ++Of.Passes; }
  ~InPass() {
    if (--Of.Passes == 0) Of.Retired.clear();
  }
  InPass(const InPass&) = delete;
  InPass& operator=(const InPass&) = delete;

  Modules& Of;
};
std::vector<Entry>& Entries() { return State().Entries; }

}  // namespace

ClientCoreModule* GameModuleManager::Find(const std::type_info& type) {
  for (const Entry& entry : Entries()) {
    if (entry.Module && *entry.Type == type) return entry.Module.Get();
  }
  return nullptr;
}

void GameModuleManager::Insert(const std::type_info& type, ClientCoreModule& module, Ref<ClientCoreModule> owned) {
  if (Find(type)) throw ClientCoreException(Format("Can not create module '{0}'.", TypeName(type)));
  const int priority = module.Priority();
  const auto firstLower =
      std::ranges::find_if(Entries(), [&](const Entry& entry) { return entry.Priority < priority; });
  Entries().insert(firstLower, {&type, priority, &module, std::move(owned)});
  State().PassStale = true;
}

void GameModuleManager::Update(float elapseSeconds, float realElapseSeconds) {
  Modules& modules = State();
  if (std::exchange(modules.PassStale, false)) {
    modules.Pass.clear();
    for (const Entry& entry : modules.Entries) {
      if (ClientCoreModule* module = entry.Module.Get()) modules.Pass.push_back({module, module->Life()});
    }
  }
  // A module that is created during the pass joins the next one: the pass is not built again while it runs.
  const InPass inPass(modules);
  for (size_t i = 0; i < modules.Pass.size(); ++i) {
    const Due& due = modules.Pass[i];
    if (due.Life.IsAlive()) due.Module->Update(elapseSeconds, realElapseSeconds);
  }
}

void GameModuleManager::Shutdown() {
  const std::vector<Entry> entries = Entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->Module) entry->Module->Shutdown();
  }
  Modules& modules = State();
  modules.Pass.clear();
  if (modules.Passes > 0) std::ranges::move(modules.Entries, std::back_inserter(modules.Retired));
  modules.Entries.clear();
  ReferencePool::ClearAll();
  Log::SetLogHelper(nullptr);
}

}  // namespace velmora
