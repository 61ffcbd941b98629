/*
 * Loads an effect when the form opens, hangs it on the form's EffectPoint and destroys it on
 * close, which a tap on the mask brings about.
 */
#include "world/npccity/FirstDiscoveredCityMaskFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Button.h"

namespace velmora {
namespace {

constexpr const char* kDiscoveryEffect = "EFF_FaXianChengShi";

}  // namespace

void FirstDiscoveredCityMaskFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.MaskButton->OnClick.Add(this, &FirstDiscoveredCityMaskFormController::Close);
}

void FirstDiscoveredCityMaskFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  PlayEffect();
}

void FirstDiscoveredCityMaskFormController::OnClose(const UserData& userData) {
  DestroyEeffect();
  UGuiFormController::OnClose(userData);
}

// An effect that loads after the close is not shown.
void FirstDiscoveredCityMaskFormController::PlayEffect() {
  const auto place = [this](const Ref<Prefab>& prefab) {
    // Clears what is already there, so that the form holds one effect at most and no earlier one
    // is left without a handle.
    DestroyEeffect();
    discovered_city_effect_ = prefab->Instantiate();
    Utility::UI::AttachChild(m_View.EffectPoint.Object(), discovered_city_effect_);
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(kDiscoveryEffect), {&WhileOpen(), place});
}

// May be called with nothing to destroy. Clearing the handle keeps a later call from destroying
// the same object twice.
void FirstDiscoveredCityMaskFormController::DestroyEeffect() {
  if (discovered_city_effect_) discovered_city_effect_->Destroy();
  discovered_city_effect_ = nullptr;
}

}  // namespace velmora
