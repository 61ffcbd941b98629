/*
 * Turns an XML configuration into one spdlog logger. The constructor walks the children of the
 * root element; for each, ConfigureAppender opens a sink, sets its threshold and layout, and
 * lowers the shared minimum that Lowest() reports. Log then hands messages to that logger, whose
 * sinks filter them by their own levels.
 */
#include "core/services/log/LogHelper.h"

#include <pugixml.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include <algorithm>

#include "core/services/log/Appenders.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"

namespace velmora {
namespace {

constexpr const char* kDefaultLayout = "%Y-%m-%d %H:%M:%S.%e [%l] %v";

std::string BuiltinConfiguration() {
  const auto asset = AssetLibrary::Instance().Find<TextAsset>("LogConfigRelease");
  // An empty root element gives the constructor's loop nothing to open, so the logger has no sinks
  // and the lowest level stays Fatal.
  return asset ? asset->Text() : "<Logging/>";
}

spdlog::level::level_enum SinkLevel(InternalLogLevel level) {
  switch (level) {
    case InternalLogLevel::Debug: return spdlog::level::debug;
    case InternalLogLevel::Info: return spdlog::level::info;
    case InternalLogLevel::Warning: return spdlog::level::warn;
    case InternalLogLevel::Error: return spdlog::level::err;
    default: return spdlog::level::critical;
  }
}

LogDll::Appender::Sink OpenAppender(const pugi::xml_node& node) {
  using namespace LogDll::Appender;
  const std::string_view kind = node.name();
  const std::string file = node.attribute("File").value();
  if (kind == "DeviceConsoleAppender") return DeviceConsoleAppender();
  if (kind == "CacheFileAppender") return CacheFileAppender(file);
  if (kind == "CacheRollingFileAppender") {
    // as_uint gives 0 for an absent attribute, and a file with a size bound of 0 does not roll.
    return CacheRollingFileAppender(file, node.attribute("MaxFileSize").as_uint(),
                                    node.attribute("MaxBackups").as_uint());
  }
  if (kind == "UdpRemotingAppender") {
    return UdpRemotingAppender(node.attribute("RemoteAddress").value(), node.attribute("RemotePort").as_int());
  }
  throw ClientCoreException("There is no such appender.");
}

LogDll::Appender::Sink ConfigureAppender(const pugi::xml_node& node, InternalLogLevel& lowest) {
  // Parsed before the appender is opened, so that a misspelt threshold leaves no file or socket
  // behind.
  const auto threshold = ParseEnum<InternalLogLevel>(node.attribute("Threshold").as_string("Debug"));
  if (!threshold) throw ClientCoreException("There is no such threshold.");
  const auto sink = OpenAppender(node);
  sink->set_level(SinkLevel(*threshold));
  sink->set_pattern(node.attribute("Layout").as_string(kDefaultLayout));
  // Comes last, so an appender that failed to open does not lower the level reported for those in
  // use.
  lowest = std::min(lowest, *threshold);
  return sink;
}

}  // namespace

LogHelper::LogHelper() : LogHelper(BuiltinConfiguration()) {}

LogHelper::LogHelper(std::string_view configuration) : m_Logger(std::make_shared<spdlog::logger>("Log")) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(configuration.data(), configuration.size()); !parsed) {
    throw ClientCoreException(Format("The log configuration is invalid: {0}.", parsed.description()));
  }
  for (const pugi::xml_node& node : document.child("Logging").children()) {
    try {
      m_Logger->sinks().push_back(ConfigureAppender(node, m_Lowest));
    } catch (const std::exception& error) {
      Console::Write(Console::Kind::Warning, "The log goes without its {0}: {1}", node.name(), error.what());
    }
  }
  // An spdlog logger starts at info and would drop debug events before a sink sees them.
  m_Logger->set_level(spdlog::level::debug);
  // The last lines before a crash are the ones that matter.
  m_Logger->flush_on(spdlog::level::debug);
}

void LogHelper::Log(InternalLogLevel level, std::string_view message) {
  // Passed as plain text, not as a format string, so braces in a message stay as they are.
  m_Logger->log(SinkLevel(level), spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace velmora
