#include "social/chat/RegisterChat.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterChat() {}

}  // namespace velmora
