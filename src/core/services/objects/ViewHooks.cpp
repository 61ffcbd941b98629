/*
 * Puts the definitions that both hook components need into one translation unit.
 */
#include "core/services/objects/ViewHooks.h"

namespace velmora {

VELMORA_DEFINE_COMPONENT(ControllerHook);
VELMORA_DEFINE_COMPONENT(CommonEvents);

}  // namespace velmora
