#pragma once

#include "pack/Recipes.h"
#include "pack/art/Icons.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace velmora::pack {

// A self-contained SVG document with its size and sprite settings.
struct Drawing {
  std::string Svg;
  package_format::SpriteHead Head;
};

// Resolves the parameters, palette colours, includes and icons of our SVG sources. It throws FormatError.
class SvgExpander {
 public:
  SvgExpander(std::filesystem::path contentFolder, const Icons& icons);

  Drawing Expand(const std::filesystem::path& file, const Recipe& recipe) const;
  // A path is relative to the file that names it, or to content/ when it starts with a slash.
  std::filesystem::path Resolve(const std::filesystem::path& from, std::string_view path) const;

 private:
  void Load(pugi::xml_document& document, const std::filesystem::path& file, const Recipe& recipe, int depth) const;
  std::string Substitute(std::string_view text, const Recipe& recipe) const;
  void ExpandIcon(pugi::xml_node icon) const;

  std::filesystem::path m_ContentFolder;
  const Icons& m_Icons;
  std::map<std::string, std::string> m_Palette;
};

}  // namespace velmora::pack
