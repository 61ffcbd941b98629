// Any text, such as another player's, is parsed as markup, shaped and set in a box. Escaped, it has no markup left.
#include <cstdint>
#include <cstdlib>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (RichText::Parse(RichText::Escape(text)).Characters != RichText::Unstyled(text).Characters) std::abort();

  const ShapedText shaped(RichText::Parse(text), FontFamily::Sans, false);
  for (const bool ellipsis : {false, true}) {
    const TextLayout layout(shaped, {.SmallestFontSize = 20, .Ellipsis = ellipsis}, {300, 100});
    layout.CaretAt(layout.CaretNearest({150, 50}));
    layout.StyleAt({150, 50});
  }
  return 0;
}
