/*
 * Registers the widgets, effects and template components of the UI, and a hook that tells whether
 * the guide manager is set.
 */
#include "ui/RegisterUI.h"

#include "base/RequiredHooks.h"
#include "core/framework/GameComponentManager.h"
#include "engine/prefab/TemplateComponents.h"
#include "ui/UIComponent.h"
#include "ui/effects/EffectComponents.h"
#include "ui/widgets/WidgetComponents.h"

namespace velmora {

void RegisterUI() {
  RegisterWidgetComponents();
  RegisterEffectComponents();
  TemplateComponents::Instance().Add<DontRecord>("DontRecord");
  TemplateComponents::Instance().Add<Overlay>("Overlay");

  RequiredHooks::Add("UIComponent::SetGuideManager", [] {
    // Looked up when the hook runs, not at registration; without a UIComponent the answer is
    // false.
    const auto ui = GameComponentManager::GetComponent<UIComponent>();
    return ui && ui->HasGuideManager();
  });
}

}  // namespace velmora
