/*
 * Writes an expanded template as a flat run of bytes and reads it back. Writer collects colours
 * and tree in a body while it numbers each distinct text, and Finish then puts the head and the
 * text table in front of that body. Reader goes through the bytes once from front to back, so its
 * methods have to be called in the order in which the parts lie. The two classes mirror each
 * other: a change to one needs the same change in the other and a new version number.
 */
#include "engine/prefab/PackedTemplate.h"

#include <limits>
#include <unordered_map>

#include "base/Format.h"
#include "engine/assets/PackageFormat.h"

namespace velmora {
namespace {

using namespace package_format;

// Stands where a place in the text table would, for a position that has no file.
constexpr uint32_t kNoFile = std::numeric_limits<uint32_t>::max();
// The fewest bytes that each of these takes, which caps a count by what is left to read.
constexpr size_t kTextBytes = sizeof(uint32_t);
// The length of the name, the size and the checksum; an empty name adds nothing.
constexpr size_t kInputBytes = 3 * sizeof(uint32_t);
// The places of the name and the value in the text table.
constexpr size_t kColorBytes = 2 * sizeof(uint32_t);
// Name, value, file and line, and one byte for the style flag: 17 bytes.
constexpr size_t kAttributeBytes = 4 * sizeof(uint32_t) + 1;
// Tag, file, line and the two counts: 20 bytes for an element with no attributes or children.
constexpr size_t kNodeBytes = 5 * sizeof(uint32_t);

class Writer {
 public:
  // To be called last, as the text table is complete only when colours and tree have gone through
  // Text.
  std::string Finish(std::string_view source, std::span<const PackedTemplate::Input> inputs) {
    std::string bytes;
    Put(bytes, PackedTemplate::kMagic);
    Put(bytes, PackedTemplate::kVersion);
    PutRun(bytes, source);
    Put(bytes, static_cast<uint32_t>(inputs.size()));
    for (const PackedTemplate::Input& input : inputs) {
      PutRun(bytes, input.Name);
      Put(bytes, input.Digest.Size);
      Put(bytes, input.Digest.Crc);
    }
    Put(bytes, static_cast<uint32_t>(m_Texts.size()));
    for (const std::string* text : m_Texts) PutRun(bytes, *text);
    return bytes + m_Body;
  }

  void Colors(const Theme& theme) {
    const auto colors = theme.AllColors();
    Put(m_Body, static_cast<uint32_t>(colors.size()));
    for (const auto& [name, value] : colors) {
      Put(m_Body, Text(name));
      Put(m_Body, Text(value));
    }
  }

  void Node(const TemplateNode& node, int depth = 0) {
    // The root has depth 0, so depth 256 is the last that passes. The reader has the same limit,
    // so a tree accepted here is not refused there for its depth.
    if (depth > PackedTemplate::kDeepestTree) throw TemplateError(node.Position, "elements are nested too deeply");
    Put(m_Body, Text(node.Tag));
    Position(node.Position);
    Put(m_Body, static_cast<uint32_t>(node.Attributes.size()));
    // Both counts stand before the attributes, and the reader takes them in that order.
    Put(m_Body, static_cast<uint32_t>(node.Children.size()));
    for (const TemplateAttribute& attribute : node.Attributes) {
      Put(m_Body, Text(attribute.Name));
      Put(m_Body, Text(attribute.Value));
      Position(attribute.Position);
      Put(m_Body, static_cast<uint8_t>(attribute.FromStyle));
    }
    for (const TemplateNode& child : node.Children) Node(child, depth + 1);
  }

 private:
  // Gives equal texts one number: "a", "b", "a" become 0, 1, 0.
  uint32_t Text(const std::string& text) {
    const auto [found, isNew] = m_Indexes.try_emplace(text, static_cast<uint32_t>(m_Texts.size()));
    // Points at the key inside the map, which stays where it is when an unordered_map grows.
    if (isNew) m_Texts.push_back(&found->first);
    return found->second;
  }

  void Position(const SourcePosition& position) {
    Put(m_Body, position.File ? Text(*position.File) : kNoFile);
    // A negative line is written as 0; as unsigned it would exceed the largest int, which the
    // reader refuses.
    Put(m_Body, static_cast<uint32_t>(std::max(position.Line, 0)));
  }

  std::unordered_map<std::string, uint32_t> m_Indexes;
  std::vector<const std::string*> m_Texts;
  std::string m_Body;
};

// Every read is checked against the end of the bytes, and every count against what is left of them.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_Rest(bytes) {}

  std::string_view Head() {
    // Checked before the version, so that foreign bytes are reported as such and not as a wrong
    // version.
    if (Number() != PackedTemplate::kMagic) throw FormatError("This is not a packed template.");
    if (const uint32_t version = Number(); version != PackedTemplate::kVersion) {
      throw FormatError(
          Format("The template was packed in version {0}, and this client reads version {1}: pack the "
                 "content again.",
                 version, PackedTemplate::kVersion));
    }
    return TakeRun(m_Rest);
  }

  std::vector<PackedTemplate::Input> Inputs() {
    // The count is checked against the bytes left before the list is allocated, so a spoiled count
    // cannot ask for more than the bytes could hold.
    std::vector<PackedTemplate::Input> inputs(Count(kInputBytes));
    for (PackedTemplate::Input& input : inputs) {
      input.Name = TakeRun(m_Rest);
      input.Digest.Size = Number();
      input.Digest.Crc = Number();
    }
    return inputs;
  }

  // Must run before Colors and Node, which look their texts up here. The table holds views into
  // the bytes, not copies.
  void Texts() {
    m_Texts.resize(Count(kTextBytes));
    for (std::string_view& text : m_Texts) text = TakeRun(m_Rest);
    m_Files.resize(m_Texts.size());
  }

  Theme Colors() {
    Theme colors;
    for (uint32_t count = Count(kColorBytes); count > 0; --count) {
      // Read in a statement of its own, because C++ does not fix the order in which the arguments
      // of a call are evaluated, and the name lies before the value.
      const std::string name(Text());
      colors.DefineColor(name, std::string(Text()));
    }
    return colors;
  }

  TemplateNode Node(int depth = 0) {
    if (depth > PackedTemplate::kDeepestTree) throw FormatError("The packed template is nested too deeply.");
    // Members in braces are initialized from left to right, so the tag is read before the
    // position, as they were written.
    TemplateNode node{.Tag = std::string(Text()), .Position = Position()};
    node.Attributes.resize(Count(kAttributeBytes));
    const uint32_t children = Count(kNodeBytes);
    for (TemplateAttribute& attribute : node.Attributes) {
      attribute.Name = Text();
      attribute.Value = Text();
      attribute.Position = Position();
      attribute.FromStyle = Take<uint8_t>(m_Rest) != 0;
    }
    // Not reserved: every level of a deep tree could claim what is left of the bytes, and only what is read is real.
    for (uint32_t i = 0; i < children; ++i) node.Children.push_back(Node(depth + 1));
    return node;
  }

  void End() const {
    // Bytes left over mean that the counts and the content do not agree.
    if (!m_Rest.empty()) throw FormatError("The packed template goes on past its tree.");
  }

 private:
  uint32_t Number() { return Take<uint32_t>(m_Rest); }

  uint32_t Count(size_t leastBytesEach) {
    const uint32_t count = Number();
    // With 50 bytes left, at most 50 / 20 = 2 elements can follow, so a count of 3 throws.
    // Dividing avoids the overflow that multiplying a large count could bring.
    if (count > m_Rest.size() / leastBytesEach) throw FormatError("The packed template is cut short.");
    return count;
  }

  std::string_view Text() {
    const uint32_t index = Number();
    if (index >= m_Texts.size()) throw FormatError("The packed template names a text that it does not hold.");
    return m_Texts[index];
  }

  SourcePosition Position() {
    const uint32_t file = Number();
    const uint32_t line = Number();
    // Lines are kept as int, so a larger number could not be held.
    if (line > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
      throw FormatError("The packed template names an impossible line.");
    }
    // Has to come before the range check, which would take the marker for a bad index.
    if (file == kNoFile) return {.Line = static_cast<int>(line)};
    if (file >= m_Texts.size()) throw FormatError("The packed template names a file that it does not hold.");
    // All positions in one file share a single copy of its name.
    auto& shared = m_Files[file];
    if (!shared) shared = std::make_shared<const std::string>(m_Texts[file]);
    return {shared, static_cast<int>(line)};
  }

  // What has not been read yet; each read takes its bytes off the front.
  std::string_view m_Rest;
  std::vector<std::string_view> m_Texts;
  // One for each text that names a file, made when first needed.
  std::vector<std::shared_ptr<const std::string>> m_Files;
};

}  // namespace

std::string PackedTemplate::Write(const ExpandedTemplate& expanded, std::string_view source,
                                  std::span<const Input> inputs) {
  Writer writer;
  writer.Colors(expanded.Colors);
  writer.Node(expanded.Root);
  return writer.Finish(source, inputs);
}

// The calls follow the layout and cannot be swapped. Tags, names and values are copied into the
// tree, while the source remains a view.
PackedTemplate PackedTemplate::Read(std::string_view bytes) {
  Reader reader(bytes);
  PackedTemplate packed;
  packed.Source = reader.Head();
  packed.Inputs = reader.Inputs();
  reader.Texts();
  packed.Expanded.Colors = reader.Colors();
  packed.Expanded.Root = reader.Node();
  reader.End();
  return packed;
}

// Reads no further than the source, so damage in the inputs or the tree goes unnoticed here.
std::string_view PackedTemplate::SourceOf(std::string_view bytes) { return Reader(bytes).Head(); }

}  // namespace velmora
