// Each function returns the whole text of one generated file.
#pragma once

#include <fmt/format.h>

#include <iterator>
#include <span>
#include <string>

#include "protogen/Schema.h"

namespace velmora::protogen {

std::string WriteDomainHeader(const File& file);
std::string WriteDomainSource(const File& file);
// Declares every class and enumeration.
std::string WriteForwardHeader(std::span<const File* const> files);
// Defines PBTypeDB::Types. Throws std::runtime_error if two ids collide.
std::string WriteRegistry(std::span<const File* const> files);
// Every file's descriptor as a list of string_view literals, imports first, for programs that reflect on the schemas.
std::string WriteDescriptors(std::span<const File* const> files);

// The text of a file, built line by line.
class Code {
 public:
  explicit Code(std::string_view origin) { Line("// Generated from {}. Do not edit.", origin); }

  template <class... Args>
  void Line(fmt::format_string<Args...> pattern, Args&&... args) {
    fmt::format_to(std::back_inserter(m_Text), pattern, std::forward<Args>(args)...);
    m_Text += '\n';
  }

  const std::string& Text() const { return m_Text; }

 private:
  std::string m_Text;
};

}  // namespace velmora::protogen
