#include "engine/ui/Button.h"

namespace velmora {

VELMORA_DEFINE_COMPONENT(Button);

}  // namespace velmora
