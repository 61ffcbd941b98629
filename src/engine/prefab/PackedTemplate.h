// A template expanded ahead of time by the content's pack step: the tree that the expander makes of it, in a flat form
// that the client reads without parsing or expanding anything. See docs/templates.md.
//
// Numbers are little-endian 32-bit, and a text is its length followed by itself. After the magic number and the
// version come the template's own source, the files that went into the expansion (name, size and CRC-32 of each), a
// table of every text that the tree uses, the colours by name, and then the tree, each element before its children:
// tag, file, line, attribute count and child count, then each attribute's name, value, file and line and a flag that
// says it came from a style. Elements and attributes name their texts by their place in the table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/prefab/TemplateExpander.h"

namespace velmora {

struct PackedTemplate {
  static constexpr uint32_t kMagic = 0x4C505456;  // "VTPL"
  // Goes up with any change to the layout above or to what the expander makes of a source.
  static constexpr uint32_t kVersion = 1;
  // Deeper than any template needs; it bounds the reader's recursion.
  static constexpr int kDeepestTree = 256;

  // A file that went into the expansion, as it was then.
  struct Input {
    std::string Name;
    SourceDigest Digest;

    bool operator==(const Input&) const = default;
  };

  // Its colours have no base: those of the theme are among them.
  ExpandedTemplate Expanded;
  std::vector<Input> Inputs;
  // The template's own text, inside the bytes that were read.
  std::string_view Source;

  // Throws TemplateError for a tree deeper than kDeepestTree.
  static std::string Write(const ExpandedTemplate& expanded, std::string_view source, std::span<const Input> inputs);
  // Throws FormatError for bytes that are not such a template, of another version, or spoiled.
  static PackedTemplate Read(std::string_view bytes);
  // The source alone, or FormatError.
  static std::string_view SourceOf(std::string_view bytes);
};

}  // namespace velmora
