// A dictionary comes from a downloaded package. Whatever it holds, its texts can be asked for.
#include <cstdint>

#include "base/AppStatic.h"
#include "core/services/localization/LocalizationComponent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  bool isAccepted = true;
  {
    LocalizationComponent localization;
    localization.SetLanguage(Language::English);
    try {
      isAccepted = localization.ParseDictionary({reinterpret_cast<const char*>(data), size});
    } catch (const ClientCoreException&) {
      isAccepted = false;
    }
    localization.GetString("Greeting", "captain", 7);
  }
  ResetAppStatics();
  return isAccepted ? 0 : -1;
}
