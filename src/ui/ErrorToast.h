#pragma once

#include <optional>
#include <string>

#include "core/framework/ClientCoreComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"

namespace velmora {

class Text;

// The line in which the notices of ErrorCodeManager pop up. A new notice replaces the one on the screen.
class ErrorToast : public ClientCoreComponent {
 public:
  void Init() override;

  // Empty until it has loaded, and inactive between notices.
  Handle<SceneObject> View() const { return m_View; }

 private:
  void Open(const Markup& text);
  void Reset();

  Handle<SceneObject> m_View;
  Handle<Text> m_Text;
  // The last notice that came before the view.
  std::optional<Markup> m_Waiting;
};

}  // namespace velmora
