#include "engine/text/Shown.h"

#include "engine/text/RichText.h"

namespace velmora {

std::string Shown(const ForeignText& words) { return RichText::Escape(words.Raw()); }

}  // namespace velmora
