#include "game/sdk/SDKComponent.h"

#include "game/sdk/chat/OmMsgSDK.h"
#include "platform/NativeBridge.h"

namespace velmora {

void SDKComponent::Init() {
  const Ref<NativeObject> activity = NativeBridge::Instance().CurrentActivity();
  // TODO: PlatformSDK comes first.
  m_SDKCollector = {MakeRef<OmMsgSDK>(activity)};
  for (const auto& wrapper : m_SDKCollector) wrapper->Init();
}

void SDKComponent::Shutdown() {
  for (const auto& wrapper : m_SDKCollector) wrapper->Destory();
}

void SDKComponent::Clear() {
  for (const auto& wrapper : m_SDKCollector) wrapper->Clear();
}

}  // namespace velmora
