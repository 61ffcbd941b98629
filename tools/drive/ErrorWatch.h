#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace velmora::drive {

// Keeps the errors and exceptions that any thread logs while it exists.
class ErrorWatch {
 public:
  ErrorWatch();
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;
  ~ErrorWatch();

  // Excuses the errors that contain this text, in which a * stands for anything.
  void Allow(const std::string& fragment) { m_Allowed.push_back("*" + fragment + "*"); }
  // Throws Failure for the first error since the last check that is not excused.
  void Check();

 private:
  std::vector<std::string> m_Allowed;
  std::mutex m_Mutex;
  std::vector<std::string> m_Errors;
  int m_ListenerId;
};

}  // namespace velmora::drive
