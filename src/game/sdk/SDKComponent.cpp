#include "game/sdk/SDKComponent.h"

#include "engine/scene/Input.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "platform/NativeBridge.h"

namespace velmora {

void SDKComponent::Init() {
  const Ref<NativeObject> activity = NativeBridge::Instance().CurrentActivity();
  m_SDKCollector = {MakeRef<PlatformSDK>(activity), MakeRef<OmMsgSDK>(activity)};
  for (const auto& wrapper : m_SDKCollector) wrapper->Init();
}

// The back key must work before the publisher's SDK has been started, so it does not pass through that.
void SDKComponent::Update() {
  if (Input::KeyDown(Key::Back)) Get<PlatformSDK>()->OnExit();
}

void SDKComponent::Shutdown() {
  for (const auto& wrapper : m_SDKCollector) wrapper->Destory();
}

void SDKComponent::Clear() {
  for (const auto& wrapper : m_SDKCollector) wrapper->Clear();
}

}  // namespace velmora
