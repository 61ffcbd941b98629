// A dictionary comes from a downloaded package. Whatever it holds, its texts can be asked for.
#include <cstdint>

#include "base/AppStatic.h"
#include "core/services/localization/LocalizationComponent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  {
    LocalizationComponent localization;
    localization.SetLanguage(Language::English);
    try {
      localization.ParseDictionary({reinterpret_cast<const char*>(data), size});
    } catch (const ClientCoreException&) {
    }
    localization.GetString("Greeting", "captain", 7);
  }
  ResetAppStatics();
  return 0;
}
