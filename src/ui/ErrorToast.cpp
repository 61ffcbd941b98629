/*
 * Shows error notices one at a time in a single view that is loaded once and reused. Init
 * subscribes to the notices and starts the load; a notice that comes before the view is kept and
 * shown when the load ends.
 */
#include "ui/ErrorToast.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "ui/UIComponent.h"
#include "views/ui/ErrorMessage.h"

namespace velmora {
namespace {

constexpr float kPopSeconds = 0.2f;
// Counted from the start of the growth, so the toast stands at full size for about 1.8 of the 2
// seconds.
constexpr float kShowSeconds = 2;
// The toast grows from this size.
constexpr float kHiddenScale = 0.1f;

}  // namespace

void ErrorToast::Init() {
  const auto loaded = [this](const Ref<Prefab>& prefab) {
    m_View = prefab->Instantiate();
    m_View->SetLayerRecursively(Layers::kUI);
    HotfixMain::UI().AddToUIGroup(UIConstant::UIGroup::Hint, m_View, false);
    ErrorMessageView elements;
    elements.Bind(*m_View->GetComponent<ReferenceCollector>());
    m_Text = elements.Text;
    Reset();
    if (m_Waiting) Open(*m_Waiting);
  };
  ErrorCodeManager::OnOpen().Add(this, &ErrorToast::Open);
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIFormAsset("ErrorMessage"), {this, loaded});
}

void ErrorToast::Open(const Markup& text) {
  if (!m_View) {
    // Overwrites an earlier waiting notice, so only the latest survives the load.
    m_Waiting = text;
    return;
  }
  Reset();
  m_Text->SetText(text);
  m_View->SetActive(true);
  Tweens::Scale(m_View, 1.0f, kPopSeconds);
  GameCore::Timer().AddTask(kShowSeconds, false, {this, &ErrorToast::Reset});
}

void ErrorToast::Reset() {
  // The tween has to end first, or a growth still running would overwrite the scale set next.
  Tweens::Kill(*m_View);
  m_View->SetLocalScale(kHiddenScale);
  m_View->SetActive(false);
}

}  // namespace velmora
