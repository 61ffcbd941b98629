#pragma once

#include "engine/ui/Text.h"

namespace velmora {

// A text that can show a dictionary entry and follows the language. Every <Text> of a template is one.
class CommonText : public Text {
 public:
  VELMORA_COMPONENT(CommonText)

  static constexpr char32_t NoBreakingSpace = Unicode::kNoBreakSpace;

  // False makes SetKey store the key and nothing more.
  bool Localized = true;

  // The key holds until code gives the element another text.
  void SetKey(std::string key);
  // Shows the key in the language that is loaded now.
  void ChangeLangue();

 protected:
  // Blanks are set as no-break spaces, so that a line of Chinese with a number in it is filled to its end.
  StyledText Styled() const override;
  void OnEnable() override;

 private:
  std::string m_Key;
  // What the key gave when it was last shown.
  std::string m_KeyText;
};

}  // namespace velmora
