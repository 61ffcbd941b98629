#pragma once

#include "base/LookAlike.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonText.h"
#include "engine/text/Shown.h"

namespace velmora {

// A text that shows a captain's name, alone or inside the client's words around it ("Attacked {0} at sea"). It takes
// the name only as the captains' directory judged it (`CaptainName`), never as a string or another person's words, so
// that a screen cannot show a name that draws nothing, or one that passes for another captain's, without his id.
// `<CaptainText>` in a template.
class CaptainText : public CommonText {
 public:
  VELMORA_COMPONENT(CaptainText)

  void SetName(const CaptainName& name) { CommonText::SetText(Shown(name)); }
  // The name inside the client's own pattern, with further values (markup, or plain words that are escaped).
  template <class... More>
  void SetName(const Markup& pattern, const CaptainName& name, const More&... more) {
    CommonText::SetText(Format(pattern, Shown(name), more...));
  }
  // The name inside a text of the dictionary, by its key.
  template <class... More>
  void SetNameIn(std::string_view key, const CaptainName& name, const More&... more) {
    CommonText::SetText(Localize(key, Shown(name), more...));
  }
  // The game's own words where no captain speaks (a notice of the game), or nothing.
  void SetWithoutName(const Markup& gameText) { CommonText::SetText(gameText); }

 private:
  using CommonText::SetKey;
  using CommonText::SetText;
};

}  // namespace velmora
