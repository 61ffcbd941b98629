#include "ui/forms/SLGSimpleBlurEffectManager.h"

#include <algorithm>
#include <optional>

#include "core/framework/AssetUtility.h"
#include "core/resources/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Canvas.h"
#include "ui/UIComponent.h"
#include "ui/UIFormController.h"

namespace velmora {
namespace {

// Blurs all that is drawn before its canvas.
class CanvasBlur final : public DrawSource {
 public:
  VELMORA_COMPONENT(CanvasBlur)

  void Draw(DrawList& list, const Camera* camera) override {
    const auto canvas = GetComponent<Canvas>();
    if (camera != canvas->ViewCamera()) return;
    list.BeginGroup({canvas->SortingLayerValue(), canvas->SortingOrder()});
    list.AddBlur({});
  }
};
VELMORA_DEFINE_COMPONENT(CanvasBlur);

}  // namespace

void SLGSimpleBlurEffectManager::Load(const Handle<SceneObject>& parent) {
  const auto loaded = [this, parent](const Ref<Prefab>& prefab) {
    const auto layer = prefab->Instantiate(parent);
    layer->SetLayerRecursively(Layers::kUI);
    layer->AddComponent<CanvasBlur>();
    m_SimpleBlurEffect = layer->GetComponent<Canvas>();
    Reveal();
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset("SimpleBlurEffect"), {this, loaded});
}

void SLGSimpleBlurEffectManager::Reveal() {
  if (!m_SimpleBlurEffect) return;
  std::optional<int> foremost;
  for (const auto& form : HotfixMain::UI().GetAllLoadedUIForms()) {
    const auto controller = form->ControllerAs<UGuiFormController>();
    if (!controller || dynamic_cast<IShieldSimpleBlur*>(controller.Get())) continue;
    foremost = std::max(foremost, std::optional(controller->Depth()));
  }
  m_SimpleBlurEffect->Object().SetActive(foremost.has_value());
  if (foremost) m_SimpleBlurEffect->SortAt(*foremost - 1);
}

}  // namespace velmora
