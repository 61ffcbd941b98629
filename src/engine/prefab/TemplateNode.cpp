/*
 * Reads XML into trees of TemplateNode that remember the file and line of each element, and gives
 * access to their attributes. ParseFile lets pugixml parse the text and NodeReader copy the
 * elements, so nothing points into the document once it is gone. Attribute names are kept unique
 * within a node: the reader refuses a second one, and Set replaces the first. SplitKeys and
 * SplitWords take apart values that hold lists.
 */
#include "engine/prefab/TemplateNode.h"

#include <pugixml.hpp>

#include <algorithm>

namespace velmora {
namespace {

constexpr int kDeepestNesting = 64;

class NodeReader {
 public:
  NodeReader(const std::string& fileName, std::string_view xml) : m_File(std::make_shared<std::string>(fileName)) {
    for (size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') m_LineEnds.push_back(static_cast<ptrdiff_t>(i));
    }
  }

  SourcePosition PositionOf(ptrdiff_t offset) const {
    return {m_File, 1 + static_cast<int>(std::ranges::lower_bound(m_LineEnds, offset) - m_LineEnds.begin())};
  }

  TemplateNode Read(pugi::xml_node element, int depth = 0) const {
    TemplateNode node{element.name(), {}, {}, PositionOf(element.offset_debug())};
    // Read calls itself for each level, so this also bounds the stack it uses.
    if (depth > kDeepestNesting) throw TemplateError(node.Position, "elements are nested too deeply");
    for (const pugi::xml_attribute attribute : element.attributes()) Add(node, attribute.name(), attribute.value());
    for (const pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) {
        node.Children.push_back(Read(child, depth + 1));
      } else {
        // Blank text between elements is dropped by the parser. Text in two pieces around a child,
        // or beside a `text` attribute, fails in Add as given twice.
        Add(node, "text", child.value());
      }
    }
    return node;
  }

 private:
  static void Add(TemplateNode& node, const std::string& name, const char* value) {
    if (node.Find(name)) throw TemplateError(node.Position, "'" + name + "' is given twice");
    node.Attributes.push_back({name, value, node.Position});
  }

  std::shared_ptr<const std::string> m_File;
  std::vector<ptrdiff_t> m_LineEnds;
};

}  // namespace

std::string SourcePosition::ToString() const { return (File ? *File : "?") + ":" + std::to_string(Line); }

TemplateError::TemplateError(const SourcePosition& position, const std::string& problem)
    : std::runtime_error(position.ToString() + ": " + problem) {}

// Every element is asked for some forty names, most of which it does not hold: the length and the first letter
// settle nearly every comparison before the bytes are.
const TemplateAttribute* TemplateNode::Find(std::string_view name) const {
  // The pointer lies inside Attributes, so it is good only until Set, Take or another change to
  // them.
  for (const TemplateAttribute& attribute : Attributes) {
    const std::string& own = attribute.Name;
    if (own.size() == name.size() && (name.empty() || (own[0] == name[0] && own == name))) return &attribute;
  }
  return nullptr;
}

std::string TemplateNode::ValueOf(std::string_view name) const {
  const TemplateAttribute* attribute = Find(name);
  return attribute ? attribute->Value : std::string();
}

// Most names taken are absent, and those found are moved out rather than copied.
std::string TemplateNode::Take(std::string_view name) {
  const TemplateAttribute* found = Find(name);
  if (!found) return {};
  const auto first = Attributes.begin() + (found - Attributes.data());
  std::string value = std::move(first->Value);
  // `name` must not be a view of a name in this node, because the attributes are shifted while it
  // is still compared.
  Attributes.erase(std::remove_if(first, Attributes.end(),
                                  [name](const TemplateAttribute& attribute) { return attribute.Name == name; }),
                   Attributes.end());
  return value;
}

// The attribute goes to the end, also when it replaces one further up.
void TemplateNode::Set(TemplateAttribute attribute) {
  Take(attribute.Name);
  Attributes.push_back(std::move(attribute));
}

std::vector<TemplateNode> TemplateNode::ParseFile(const std::string& fileName, std::string_view xml) {
  const NodeReader reader(fileName, xml);
  pugi::xml_document document;
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
  if (!result) throw TemplateError(reader.PositionOf(result.offset), std::string("bad XML: ") + result.description());

  std::vector<TemplateNode> nodes;
  for (const pugi::xml_node element : document.children()) {
    // Several elements may stand side by side at the top, which lets definitions precede the root
    // of a template.
    if (element.type() == pugi::node_element) nodes.push_back(reader.Read(element));
  }
  return nodes;
}

std::vector<std::string> SplitKeys(std::string_view list) {
  std::vector<std::string> keys;
  std::string_view rest = list;
  for (bool isFirst = true; !rest.empty() || isFirst; isFirst = false) {
    const size_t comma = std::min(rest.find(','), rest.size());
    std::string_view key = rest.substr(0, comma);
    rest.remove_prefix(std::min(comma + 1, rest.size()));
    // "a, b ,c" gives "a", "b " and "c". Only one blank is removed, and none before the first key.
    if (!isFirst && key.starts_with(' ')) key.remove_prefix(1);
    if (!key.empty()) keys.emplace_back(key);
  }
  return keys;
}

std::vector<std::string> SplitWords(std::string_view value) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (const char character : value) {
    if (!quoted && character == ' ') {
      inWord = false;
      continue;
    }
    // A quote starts a word too, so '' is an empty word. Quotes may also open in the middle:
    // title='Hello world' is the one word "title=Hello world".
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (character == '\'') {
      quoted = !quoted;
    } else {
      words.back() += character;
    }
  }
  return words;
}

}  // namespace velmora
