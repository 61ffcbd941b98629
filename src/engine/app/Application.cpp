/*
 * Holds the shared Application and reports changes of focus.
 */
#include "engine/app/Application.h"

#include "base/AppStatic.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

Application& Application::Instance() { return AppStatic<Application>(); }

Application::Application() : Version(VELMORA_VERSION) {}

void Application::SetFocused(bool focused) {
  // The exchange stores the new state first, so behaviours asking IsFocused already see it; a
  // repeated value notifies nobody.
  if (std::exchange(m_IsFocused, focused) != focused) RunningBehaviours::Instance().NotifyFocus(focused);
}

}  // namespace velmora
