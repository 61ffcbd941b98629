#include "engine/text/Shown.h"

namespace velmora {

Markup Shown(const ForeignText& words) { return Markup::Escaped(words.Raw()); }

}  // namespace velmora
