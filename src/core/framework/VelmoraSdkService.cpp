#include "core/framework/VelmoraSdkService.h"

#include "base/Log.h"
#include "platform/NativeBridge.h"

namespace velmora {
namespace {

template <class T, class Reader>
T CallSdkMethod(std::string_view method, T defaultValue, Reader read) {
  const NativeBridge& bridge = NativeBridge::Instance();
  try {
    return std::invoke(read, bridge.Class(NativeBridge::kSdkUtilityClass)->Call(method, bridge.ApplicationContext()));
  } catch (const NativeError& error) {
    Console::Write(Console::Kind::Error, "VelmoraSdkServiceAndroid.CallSdkMethod: {0}.{1} {2} Exception: {3}",
                   NativeBridge::kSdkUtilityClass, method, defaultValue, error.what());
    return defaultValue;
  }
}

}  // namespace

std::string VelmoraSdkServiceAndroid::GetPackageName() const {
  return CallSdkMethod("getPackageName", std::string(), &NativeValue::Text);
}

int VelmoraSdkServiceAndroid::GetVersionCode() const { return CallSdkMethod("getVersionCode", 0, &NativeValue::Int); }

std::string VelmoraSdkServiceAndroid::GetApkExpandsionFileRootPath() const {
  return CallSdkMethod("getApkExpandsionFileRootPath", std::string(), &NativeValue::Text);
}

}  // namespace velmora
