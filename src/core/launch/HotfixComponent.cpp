#include "core/launch/HotfixComponent.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct GameLayerEntry {
  Action Start;
};

}  // namespace

void HotfixComponent::RegisterEntry(Action start) { AppStatic<GameLayerEntry>().Start = std::move(start); }

void HotfixComponent::LoadHotfixAssembly() {
  m_Start = AppStatic<GameLayerEntry>().Start;
  if (!m_Start) throw ClientCoreException("Can not find method 'Start' of 'VelmoraClient.Hotfix.HotfixMain'.");
}

void HotfixComponent::GotoHotfix() {
  m_HasEntered = true;
  m_Start();
}

}  // namespace velmora
