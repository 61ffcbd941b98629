#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/app/DeviceInfo.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The system's language as the server is told it: its language first and its country after, or the language alone.
TEST(DeviceInfoTest, TheLocaleNamesTheLanguageAndThenTheCountry) {
  const auto kept = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto lang = kept("LANG");
  const auto language = kept("LANGUAGE");
  unsetenv("LANGUAGE");
  const struct {
    const char* Lang;
    const char* Locale;
  } cases[] = {{"pt_BR.UTF-8", "pt_BR"}, {"zh_TW", "zh_TW"}, {"de", "de"}};
  for (const auto& [system, locale] : cases) {
    setenv("LANG", system, 1);
    EXPECT_EQ(DeviceInfo().Locale, locale) << system;
  }
  lang ? setenv("LANG", lang->c_str(), 1) : unsetenv("LANG");
  if (language) setenv("LANGUAGE", language->c_str(), 1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
