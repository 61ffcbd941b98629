#include "core/framework/GameModuleManager.h"

#include <algorithm>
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

std::vector<Entry>& Entries() { return AppStatic<std::vector<Entry>>(); }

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
}

void GameModuleManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Over a copy: a module that is created during the pass joins the next one.
  for (const Entry& entry : std::vector(Entries())) {
    if (entry.Module) entry.Module->Update(elapseSeconds, realElapseSeconds);
  }
}

void GameModuleManager::Shutdown() {
  const std::vector<Entry> entries = Entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->Module) entry->Module->Shutdown();
  }
  Entries().clear();
  ReferencePool::ClearAll();
  Log::SetLogHelper(nullptr);
}

}  // namespace velmora
