#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

namespace velmora {

// Collects what reaches the console while it exists.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Lines() const { return From(Console::Kind::Plain); }
  // Warnings, errors and exceptions.
  std::vector<std::string> Problems() const { return From(Console::Kind::Warning); }
  // Errors and exceptions.
  std::vector<std::string> Errors() const { return From(Console::Kind::Error); }

  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  std::vector<std::string> From(Console::Kind lowest) const;

  mutable std::mutex m_Mutex;
  std::vector<std::pair<Console::Kind, std::string>> m_Lines;
  int m_ListenerId;
};

}  // namespace velmora
