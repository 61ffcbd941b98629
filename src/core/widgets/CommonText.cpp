/*
 * Shows a dictionary entry by its key, and writes it again on enabling, so that a text hidden
 * during a change of language catches up. SetKey remembers the text it produced, and ChangeLangue
 * rewrites only while that text still stands, which leaves words set by other code alone.
 */
#include "core/widgets/CommonText.h"

#include "core/framework/GameComponentManager.h"
#include "core/services/localization/LocalizationComponent.h"

namespace velmora {

void CommonText::SetKey(std::string key) {
  m_Key = std::move(key);
  const auto localization = GameComponentManager::GetComponent<LocalizationComponent>();
  if (Localized && localization) {
    const bool known = !m_Key.empty() && localization->HasRawString(m_Key);
    SetText(known ? Markup::OfGameString(localization->GetString(m_Key)) : Format("<NoKey>{0}"_markup, m_Key));
  }
  // Read back from the element, so that the later comparison is with what it really holds.
  m_KeyText = GetText();
}

void CommonText::ChangeLangue() {
  if (!m_Key.empty() && GetText() == m_KeyText) SetKey(m_Key);
}

StyledText CommonText::Styled() const {
  StyledText text = Text::Styled();
  // Changed in the styled copy only, so GetText still returns ordinary blanks.
  std::ranges::replace(text.Characters, U' ', NoBreakingSpace);
  return text;
}

void CommonText::OnEnable() {
  Text::OnEnable();
  ChangeLangue();
}

VELMORA_DEFINE_COMPONENT(CommonText);

}  // namespace velmora
