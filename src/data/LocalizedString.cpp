/*
 * Forwards text lookups to one helper shared by the whole app, which SetHelper installs or
 * replaces.
 */
#include "data/LocalizedString.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

std::unique_ptr<ILocalizedStringHelper>& Helper() { return AppStatic<std::unique_ptr<ILocalizedStringHelper>>(); }

}  // namespace

void LocalizedString::SetHelper(std::unique_ptr<ILocalizedStringHelper> helper) { Helper() = std::move(helper); }
bool LocalizedString::HasHelper() { return Helper() != nullptr; }

// Without a helper the arguments are ignored, so placeholders in the key stay unfilled.
std::string LocalizedString::GetStringList(std::span<const FormatArg> args) const {
  return HasHelper() ? Helper()->GetString(key, args) : key;
}

// Without a helper this is false, although GetRawString still returns the key.
bool LocalizedString::HasRawString() const { return HasHelper() && Helper()->HasRawString(key); }
std::string LocalizedString::GetRawString() const { return HasHelper() ? Helper()->GetRawString(key) : key; }

}  // namespace velmora
