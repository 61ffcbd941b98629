/*
 * Turns an SVG template and a recipe into one self-contained SVG document and the head of its
 * sprite. Load fills in the placeholders while the file is still text, parses it, and replaces
 * each include with the content of the included file, calling itself for that. Expand then turns
 * icon elements into groups and lets ReadHead settle size, border, pivot and scale, where the
 * recipe goes before the root element's attributes. The palette is read once, on construction, and
 * the other methods do not change it.
 */
#include "pack/art/SvgExpander.h"

#include <pugixml.hpp>

#include <sstream>

#include "base/Containers.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

// The outermost file has depth 0. A circle of includes has no other end than this limit.
constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

// Numbers separated by blanks, commas or an "x".
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  // Blanks next to each other leave empty words, which are skipped: "64x32" and "64, 32" both give
  // 64 and 32.
  for (const auto& word : Split(ReplaceAll(ReplaceAll(text, ",", " "), "x", " "), ' ')) {
    if (!word.empty()) numbers.push_back(Parse<float>(word));
  }
  return numbers;
}

// Removing first keeps the attribute from appearing twice. Removing one that is not there does
// nothing.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

package_format::SpriteHead ReadHead(pugi::xml_node root, const Recipe& recipe) {
  const float width = root.attribute("width").as_float(), height = root.attribute("height").as_float();
  // This has to happen before width and height are overwritten, as the view box keeps the
  // drawing's original extent. A 100x50 drawing asked for at size 200 gets the box 0 0 100 50 and
  // is scaled up, not cropped.
  if (!root.attribute("viewBox")) SetAttribute(root, "viewBox", Format("0 0 {0} {1}", width, height));
  auto size = Numbers(recipe.Get("size"));
  if (size.empty()) size = {width, height};
  // A single number is the width, and the height follows the drawing's proportions: 200 * 50 / 100
  // = 100. Without a width to compare with, the picture becomes a square.
  if (size.size() == 1) size.push_back(width > 0 ? size[0] * height / width : size[0]);

  package_format::SpriteHead head{.Width = RoundToInt(size[0]), .Height = RoundToInt(size[1])};
  if (std::min(head.Width, head.Height) < 1 ||
      std::max(head.Width, head.Height) > package_format::TextureHead::kMaxSide) {
    throw FormatError("The picture needs a sensible width and height.");
  }
  SetAttribute(root, "width", ToText(head.Width));
  SetAttribute(root, "height", ToText(head.Height));

  // Sources say left, top, right, bottom.
  if (const auto border = Numbers(recipe.Get("border", root.attribute("data-border").value())); !border.empty()) {
    // The head wants left, bottom, right, top, so "1 2 3 4" is stored as 1, 4, 3, 2. Short lists
    // repeat through the remainder: "8" sets every side, and "10 4" sets left and right to 10, top
    // and bottom to 4.
    const size_t sides[] = {0, 3, 2, 1};
    for (int i = 0; i < 4; ++i) head.Border[i] = border[sides[i] % border.size()];
  }
  // Anything but exactly two numbers leaves the head's default pivot.
  if (const auto pivot = Numbers(recipe.Get("pivot", root.attribute("data-pivot").value())); pivot.size() == 2) {
    std::ranges::copy(pivot, head.Pivot);
  }
  head.PixelsPerUnit = recipe.Number("ppu", root.attribute("data-ppu").as_float(head.PixelsPerUnit));
  return head;
}

}  // namespace VELMORA_UNITY_ID

SvgExpander::SvgExpander(fs::path contentFolder, const Icons& icons)
    : m_ContentFolder(std::move(contentFolder)), m_Icons(icons) {
  // If the palette cannot be read it stays empty, and the first `$` colour in a drawing then fails
  // with its name.
  ForEachLine(ReadFile(m_ContentFolder / "art/theme/_palette.txt").value_or(""), [this](std::string_view line, int) {
    const size_t equals = line.find('=');
    m_Palette.emplace(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
  });
}

Drawing SvgExpander::Expand(const fs::path& file, const Recipe& recipe) const {
  pugi::xml_document document;
  Load(document, file, recipe, 0);
  // Done once the includes are in place, so that icons from included files are expanded as well.
  for (const auto& icon : document.select_nodes("//icon")) ExpandIcon(icon.node());
  const auto head = ReadHead(document.document_element(), recipe);
  std::ostringstream svg;
  document.save(svg, "", pugi::format_raw);
  return {svg.str(), head};
}

fs::path SvgExpander::Resolve(const fs::path& from, std::string_view path) const {
  // The leading slash means the content folder and has to be cut off, because joining an absolute
  // path would discard the folder before it. Other paths start from the folder of the file that
  // names them.
  return path.starts_with('/') ? m_ContentFolder / path.substr(1) : from.parent_path() / path;
}

// An include's other attributes are parameters of the included file.
void SvgExpander::Load(pugi::xml_document& document, const fs::path& file, const Recipe& recipe, int depth) const {
  const auto source = ReadFile(file);
  if (!source) throw FormatError(Format("Cannot read {0}.", file));
  if (depth > kMaxIncludeDepth) throw FormatError(Format("{0} includes itself.", file));
  const std::string text = Substitute(*source, recipe);
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    // Lines are counted in the text after substitution, up to the place where the parser stopped.
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw FormatError(Format("{0}:{1}: {2}.", file.filename(), line, result.description()));
  }

  for (const auto& found : document.select_nodes("//include")) {
    const pugi::xml_node include = found.node();
    // A copy, so that the included file sees the outer settings with the include's attributes over
    // them, and the next include starts afresh.
    Recipe inner = recipe;
    for (const auto attribute : include.attributes()) inner.Settings[attribute.name()] = attribute.value();
    pugi::xml_document part;
    Load(part, Resolve(file, include.attribute("href").value()), inner, depth + 1);
    // Only the children of the included root move in, and the root's own attributes are dropped.
    // Inserting them before the include keeps their order, and the include goes last because it
    // marks the place.
    for (const auto child : part.document_element()) include.parent().insert_copy_before(child, include);
    include.parent().remove_child(include);
  }
}

std::string SvgExpander::Substitute(std::string_view text, const Recipe& recipe) const {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('{')) {
      // For "${w|12}" the item is "w|12", the name "w" and the default "12".
      const std::string_view item = text.substr(1, text.find('}') - 1);
      const size_t bar = item.find('|');
      const std::string name(item.substr(0, bar));
      if (bar == item.npos && !recipe.Settings.contains(name)) throw FormatError(Format("'{0}' is not set.", name));
      // A value that names a palette colour becomes that colour. Any other value is substituted
      // once more without settings, so it may contain `$` colours, but a "${name}" in it needs a
      // default.
      const std::string value = recipe.Get(name, std::string(item.substr(bar + 1)));
      // An icon may share its name with a colour.
      result += name.starts_with("icon") ? value : ValueOr(m_Palette, value, Substitute(value, {}));
      // Skips the item and its two braces. The limit matters when the closing brace is missing and
      // the item runs to the end of the text.
      text.remove_prefix(std::min(item.size() + 2, text.size()));
    } else {
      const std::string name(text.substr(0, text.find_first_not_of(kNameLetters)));
      if (!m_Palette.contains(name)) throw FormatError(Format("The palette has no colour '{0}'.", name));
      result += m_Palette.at(name);
      text.remove_prefix(name.size());
    }
  }
  return result.append(text);
}

// The element becomes a group that keeps its other attributes. An empty name draws nothing.
void SvgExpander::ExpandIcon(pugi::xml_node icon) const {
  // The icon's drawing is 512 units wide, so size 64 scales it by 64 / 512 = 0.125, and without a
  // size the scale is 1.
  const std::string name = icon.attribute("name").value();
  const std::string body =
      Format("<g transform=\"translate({0} {1}) scale({2})\">{3}</g>", icon.attribute("x").as_float(),
             icon.attribute("y").as_float(), icon.attribute("size").as_float(Icons::kSide) / Icons::kSide,
             name.empty() ? "" : m_Icons.Body(name));
  // These four are used up in the transform and the lookup. What stays, such as a fill, passes on
  // to the shapes inside the group.
  for (const char* attribute : {"name", "x", "y", "size"}) icon.remove_attribute(attribute);
  icon.set_name("g");
  icon.append_buffer(body.data(), body.size());
}

}  // namespace velmora::pack
