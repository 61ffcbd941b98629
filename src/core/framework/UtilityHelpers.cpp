// The helpers that the utility layer hands its work to, one of each kind for the running client.
#include <nlohmann/json.hpp>

#include "base/AppStatic.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "core/framework/JsonUtility.h"
#include "core/framework/ProfilerUtility.h"
#include "core/framework/ZipUtility.h"

namespace velmora {
namespace {

struct UtilityHelpers {
  std::unique_ptr<IJsonHelper> Json;
  std::unique_ptr<IZipHelper> Zip;
  std::unique_ptr<IProfilerHelper> Profiler;
};

UtilityHelpers& Helpers() { return AppStatic<UtilityHelpers>(); }

template <class T>
T& Installed(const std::unique_ptr<T>& helper, const char* message) {
  if (!helper) throw ClientCoreException(message);
  return *helper;
}

}  // namespace

std::string JsonHelper::ToJson(const nlohmann::json& document) const {
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json JsonHelper::ToObject(std::string_view json) const { return nlohmann::json::parse(json); }

ProfilerHelper::ProfilerHelper(std::thread::id mainThread) {
  if (mainThread == std::thread::id()) {
    Log::Error("Main thread is invalid.");
    return;
  }
  m_MainThread = mainThread;
}

namespace Utility {

void Json::SetJsonHelper(std::unique_ptr<IJsonHelper> helper) { Helpers().Json = std::move(helper); }
const IJsonHelper& Json::Helper() { return Installed(Helpers().Json, "JSON helper is invalid."); }

void Zip::SetZipHelper(std::unique_ptr<IZipHelper> helper) { Helpers().Zip = std::move(helper); }
const IZipHelper& Zip::Helper() { return Installed(Helpers().Zip, "Zip helper is invalid."); }

void Profiler::SetProfilerHelper(std::unique_ptr<IProfilerHelper> helper) { Helpers().Profiler = std::move(helper); }
void Profiler::BeginSample(std::string_view name) {
  Installed(Helpers().Profiler, "Profiler helper is invalid.").BeginSample(name);
}
void Profiler::EndSample() { Installed(Helpers().Profiler, "Profiler helper is invalid.").EndSample(); }

}  // namespace Utility
}  // namespace velmora
