/*
 * Looks up colours by field name through one app-wide reader, which SetSource replaces.
 */
#include "core/widgets/ColorDefine.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct ColorSource {
  ColorDefine::Source Read;
};

}  // namespace

void ColorDefine::SetSource(Source source) { AppStatic<ColorSource>().Read = std::move(source); }

Color ColorDefine::Get(const char* field) {
  const auto& read = AppStatic<ColorSource>().Read;
  // Text that does not parse as a hex colour gives white. Nothing is cached, so a new source
  // counts from the next call.
  return Color::FromHex(read ? read(field) : "").value_or(Color::White());
}

}  // namespace velmora
