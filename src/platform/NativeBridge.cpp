/*
 * Finds the device's classes by name and, once a frame, runs the posted runnables and then
 * OnUpdate if its time has come.
 */
#include "platform/NativeBridge.h"

#include "base/AppStatic.h"
#include "base/Log.h"

namespace velmora {

NativeBridge& NativeBridge::Instance() { return AppStatic<NativeBridge>(); }

Ref<NativeObject> NativeBridge::Class(std::string_view name) const {
  const auto found = m_Classes.find(name);
  if (found == m_Classes.end()) throw NativeError(Format("The device has no class '{0}'.", name));
  return found->second;
}

NativeObject& NativeBridge::DefineClass(std::string_view name) {
  Ref<NativeObject>& defined = m_Classes[std::string(name)];
  if (!defined) defined = MakeRef<NativeObject>(std::string(name));
  return *defined;
}

void NativeBridge::RunOnUiThread(std::function<void()> runnable) { m_Posted.push_back(std::move(runnable)); }

void NativeBridge::Update() {
  if (!m_Posted.empty()) {
    // The queue is emptied before the walk, so a runnable posted by another waits for the next
    // Update.
    for (const auto& runnable : std::exchange(m_Posted, {})) {
      try {
        runnable();
      } catch (const std::exception& error) {
        Console::WriteException(error);
      }
    }
  }
  // What the runnables asked for is heard in this same Update.
  if (Clock::UtcNow() < m_UpdateAt) return;
  // Reset before Invoke: listeners ask again while they are heard, and UpdateAt can only make the
  // time earlier.
  m_UpdateAt = kNever;
  OnUpdate.Invoke();
}

}  // namespace velmora
