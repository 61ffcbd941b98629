#pragma once

#include <string>

#include "core/framework/ClientCoreComponent.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class Text;

// The line in which the notices of ErrorCodeManager pop up. A new notice replaces the one on the screen.
class ErrorToast : public ClientCoreComponent {
 public:
  void Init() override;

 private:
  void Open(const std::string& text);
  void Reset();

  Handle<SceneObject> m_View;
  Handle<Text> m_Text;
};

}  // namespace velmora
