#pragma once

#include <string>

#include "core/services/localization/Language.h"
#include "engine/ui/Text.h"

namespace velmora {

// The game's text. It can follow a localization key, and its blanks are no-break spaces, so that a line of Chinese with
// a number in it is filled to its end.
class CommonText : public Text {
 public:
  VELMORA_COMPONENT(CommonText)

  static constexpr std::string_view NoBreakingSpace = "\u00A0";

  void SetText(std::string_view text) override;

  const std::string& Key() const { return m_Key; }
  void SetKey(std::string key);
  // Takes the text of the key again, after a new dictionary has been loaded.
  void ChangeLangue();

  // False only stores the key.
  bool IsLocalized = true;

 protected:
  void OnEnable() override;

 private:
  std::string m_Key;
  Language m_OldLanguage = Language::Unspecified;
};

}  // namespace velmora
