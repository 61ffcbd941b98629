/*
 * Defines the component, whose click handling is inline in its class.
 */
#include "ui/widgets/TextMeshClick.h"

namespace velmora {

VELMORA_DEFINE_COMPONENT(TextMeshClick);

}  // namespace velmora
