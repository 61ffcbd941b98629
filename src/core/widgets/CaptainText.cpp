/*
 * Holds the component definition of CaptainText, whose methods are all inline in the class.
 */
#include "core/widgets/CaptainText.h"

namespace velmora {

VELMORA_DEFINE_COMPONENT(CaptainText);

}  // namespace velmora
