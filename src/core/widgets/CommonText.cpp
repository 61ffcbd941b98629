#include "core/widgets/CommonText.h"

#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"

namespace velmora {
namespace {

Ptr<LocalizationComponent> FindLocalization() { return GameComponentManager::GetComponent<LocalizationComponent>(); }

}  // namespace

void CommonText::SetText(std::string_view text) { Text::SetText(ReplaceAll(text, " ", NoBreakingSpace)); }

void CommonText::SetKey(std::string key) {
  m_Key = std::move(key);
  ChangeLangue();
}

void CommonText::ChangeLangue() {
  const auto localization = FindLocalization();
  if (!IsLocalized || m_Key.empty() || !localization) return;
  SetText(localization->GetRawString(m_Key));
  m_OldLanguage = localization->Language();
}

void CommonText::OnEnable() {
  Text::OnEnable();
  const auto localization = FindLocalization();
  if (localization && localization->Language() != m_OldLanguage) ChangeLangue();
}

}  // namespace velmora
