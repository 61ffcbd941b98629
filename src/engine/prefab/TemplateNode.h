#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct SourcePosition {
  std::shared_ptr<const std::string> File;
  int Line = 0;

  std::string ToString() const;
};

// A mistake in a template or in the theme. The message starts with "file:line: ".
class TemplateError : public std::runtime_error {
 public:
  TemplateError(const SourcePosition& position, const std::string& problem);
};

struct TemplateAttribute {
  std::string Name;
  std::string Value;
  SourcePosition Position;
  bool FromStyle = false;  // styles serve many kinds of element, so nobody has to read this one
};

// An XML element of a template.
struct TemplateNode {
  std::string Tag;
  std::vector<TemplateAttribute> Attributes;
  std::vector<TemplateNode> Children;
  SourcePosition Position;

  const TemplateAttribute* Find(std::string_view name) const;
  std::string ValueOf(std::string_view name) const;  // empty when absent
  std::string Take(std::string_view name);           // and removes it
  void Set(TemplateAttribute attribute);

  // The top-level elements of a file. Character data becomes the attribute "text" of its element.
  static std::vector<TemplateNode> ParseFile(const std::string& fileName, std::string_view xml);
};

// The blank-separated words of an attribute value; single quotes keep blanks inside a word.
std::vector<std::string> SplitWords(std::string_view value);

// The keys of a `key` attribute, separated by commas. A blank after a comma is for looks, but one at the end of a key
// is part of it; an empty key is dropped.
std::vector<std::string> SplitKeys(std::string_view list);

}  // namespace velmora
