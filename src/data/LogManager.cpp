/*
 * Hands out named loggers from the registered factory, or from a built-in one while there is none.
 * Both sit in one shared object that each lookup consults, so a logger fetched before registration
 * keeps writing through the built-in factory.
 */
#include "data/LogManager.h"

#include <map>

#include "base/AppStatic.h"

namespace velmora {
namespace {

class FrameworkLogImpl : public ILog {
 public:
  explicit FrameworkLogImpl(std::string_view name) : m_Name(name) {}

  void Write(InternalLogLevel level, LogPattern pattern, std::string_view message) override {
    // Only the text gets the name, as in "[TableMgr] text"; the pattern goes on unchanged.
    Log::WriteFilled(level, pattern, Format("[{0}] {1}", m_Name, message));
  }

 private:
  std::string m_Name;
};

class FrameworkLogFactory : public ILogFactory {
 public:
  ILog& GetLogger(std::string_view name) override {
    // Map nodes stay in place as others are added, so references handed out earlier remain valid.
    return m_Loggers.try_emplace(std::string(name), name).first->second;
  }

 private:
  std::map<std::string, FrameworkLogImpl> m_Loggers;
};

struct LogFactories {
  Ref<ILogFactory> Registered;
  FrameworkLogFactory Default;
};

}  // namespace

ILog& LogManager::GetLogger(std::string_view name) {
  auto& factories = AppStatic<LogFactories>();
  return factories.Registered ? factories.Registered->GetLogger(name) : factories.Default.GetLogger(name);
}

void LogManager::Registry(Ref<ILogFactory> factory) {
  Ref<ILogFactory>& registered = AppStatic<LogFactories>().Registered;
  // Registering the same factory again is accepted.
  if (registered && registered != factory) throw ClientCoreException("Don't register log factory many times");
  registered = std::move(factory);
}

}  // namespace velmora
