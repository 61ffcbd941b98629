#include "core/framework/GameComponentManager.h"

#include <vector>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/BaseComponent.h"
#include "engine/app/Application.h"

namespace velmora {
namespace {

struct Entry {
  const void* Key;
  void* Typed;
  Ref<ClientCoreComponent> Component;
};

struct Components {
  ~Components() { Clear(); }

  void Clear() {
    Updating.clear();
    while (!Entries.empty()) {
      Keys.pop_back();
      const Entry last = std::move(Entries.back());
      Entries.pop_back();
    }
  }

  std::vector<Entry> Entries;
  // The keys of Entries, in the same order, so that a look-up reads a few lines and not every entry.
  std::vector<const void*> Keys;
  // Those of Entries that have an Update of their own, in the same order: most components have none, and a frame
  // should not bring each of them into the caches to call an empty function.
  std::vector<Ref<ClientCoreComponent>> Updating;
  Signal<> OnRestart;
};

std::vector<Entry>& Entries() { return AppStatic<Components>().Entries; }
std::vector<Ref<ClientCoreComponent>>& Updating() { return AppStatic<Components>().Updating; }

std::string ClassName(const ClientCoreComponent& component) { return TypeName(typeid(component)); }

Ptr<Entry> FindByName(std::string_view typeName) {
  typeName.remove_prefix(typeName.rfind('.') + 1);
  return FindIf(Entries(), [&](const Entry& entry) { return ClassName(*entry.Component) == typeName; });
}

// By index, since a component may add or remove others.
void ForEach(void (ClientCoreComponent::*step)()) {
  for (size_t i = 0; i < Entries().size(); ++i) {
    const Ref<ClientCoreComponent> component = Entries()[i].Component;
    (*component.*step)();
  }
}

}  // namespace

void GameComponentManager::Register(const void* key, void* typed, Ref<ClientCoreComponent> component, bool updates) {
  if (!component) {
    Log::Error("Client Core component is invalid.");
  } else if (Find(key)) {
    Log::Error("Client Core component type '{0}' is already exist.", ClassName(*component));
  } else {
    if (updates) Updating().push_back(component);
    Entries().push_back({key, typed, std::move(component)});
    AppStatic<Components>().Keys.push_back(key);
  }
}

void* GameComponentManager::Find(const void* key) {
  Components& components = AppStatic<Components>();
  const auto found = std::ranges::find(components.Keys, key);
  return found == components.Keys.end() ? nullptr : components.Entries[found - components.Keys.begin()].Typed;
}

Ptr<ClientCoreComponent> GameComponentManager::GetComponent(std::string_view typeName) {
  const Ptr<Entry> entry = FindByName(typeName);
  return entry ? entry->Component.Get() : nullptr;
}

void GameComponentManager::Remove(const void* key) {
  const auto found = std::ranges::find(Entries(), key, &Entry::Key);
  if (found == Entries().end()) return;
  Components& components = AppStatic<Components>();
  components.Keys.erase(components.Keys.begin() + (found - Entries().begin()));
  const Entry removed = std::move(*found);
  Entries().erase(found);
  std::erase(Updating(), removed.Component);
}

void GameComponentManager::RemoveComponent(std::string_view typeName) {
  if (const Ptr<Entry> entry = FindByName(typeName)) Remove(entry->Key);
}

void GameComponentManager::ThrowMissing(const char* serviceName) {
  throw ClientCoreException(Format("{0} component is invalid.", serviceName));
}

void GameComponentManager::LogStartedTwice(const std::string& typeName) {
  Log::Error("Component '{0}' is started twice.", typeName);
}

void GameComponentManager::SetUp() { ForEach(&ClientCoreComponent::Setup); }
void GameComponentManager::Init() { ForEach(&ClientCoreComponent::Init); }
void GameComponentManager::Update() {
  // By index too, and each held while it runs, since it may remove itself.
  for (size_t i = 0; i < Updating().size(); ++i) {
    const Ref<ClientCoreComponent> component = Updating()[i];
    component->Update();
  }
}

void GameComponentManager::Shutdown(ShutdownType shutdownType) {
  Log::Info("Shutdown Client Core ({0})...", shutdownType);
  if (const auto base = GetComponent<BaseComponent>()) base->Shutdown();
  AppStatic<Components>().Clear();
  if (shutdownType == ShutdownType::Quit) Application::Instance().Quit();
  if (shutdownType == ShutdownType::Restart) OnRestart().Invoke();
}

Signal<>& GameComponentManager::OnRestart() { return AppStatic<Components>().OnRestart; }

}  // namespace velmora
