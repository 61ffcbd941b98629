#pragma once

#include "data/LocalizedString.h"

namespace velmora {

// Gives the texts of table rows from the localization component.
class LocalizedStringHelper : public ILocalizedStringHelper {
 public:
  // Installs one, unless there is a helper already.
  static void Init();
  static std::string Val(std::string_view key);

  std::string GetString(std::string_view key, std::span<const FormatArg> args) const override;
  bool HasRawString(std::string_view key) const override;
  std::string GetRawString(std::string_view key) const override;
};

}  // namespace velmora
