/*
 * Answers the text lookups of LocalizedString by passing them to the localization component, which
 * is fetched anew for each call.
 */
#include "game/tables/LocalizedStringHelper.h"

#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"

namespace velmora {

void LocalizedStringHelper::Init() {
  // The first helper stays, so a repeated call changes nothing. LocalizedString takes ownership of
  // the new one.
  if (!LocalizedString::HasHelper()) LocalizedString::SetHelper(std::make_unique<LocalizedStringHelper>());
}

// Needs no installed helper, and takes no format arguments.
std::string LocalizedStringHelper::Val(std::string_view key) { return GameCore::Localization().GetString(key); }

std::string LocalizedStringHelper::GetString(std::string_view key, std::span<const FormatArg> args) const {
  return GameCore::Localization().GetStringList(key, args);
}

bool LocalizedStringHelper::HasRawString(std::string_view key) const {
  return GameCore::Localization().HasRawString(key);
}

std::string LocalizedStringHelper::GetRawString(std::string_view key) const {
  return GameCore::Localization().GetRawString(key);
}

}  // namespace velmora
