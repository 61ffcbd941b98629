/*
 * Adds both chat controllers to the registry that FormControllers returns, through a reference so
 * that no copy takes them.
 */
#include "social/chat/RegisterChat.h"

#include "social/chat/ChatDetailFormController.h"
#include "social/chat/ChatFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterChat() {
  auto& forms = FormControllers();
  forms.Add<ChatFormController>();
  forms.Add<ChatDetailFormController>();
}

}  // namespace velmora
