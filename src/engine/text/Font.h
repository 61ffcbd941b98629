#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class FontFamily : uint8_t { Sans, Serif };

// One glyph of a shaped run. Lengths are fractions of the font size, so a run serves every size.
struct ShapedGlyph {
  uint32_t Id = 0;
  uint32_t Character = 0;  // index of the first character it draws
  float Advance = 0;
  float OffsetX = 0;
  float OffsetY = 0;
};

// RGBA pixels, top row first, placed Left and Top pixels from the pen on the baseline.
struct GlyphBitmap {
  int Width = 0;
  int Height = 0;
  int Left = 0;
  int Top = 0;
  std::vector<uint8_t> Pixels;
};

// A face of a font file. The file is opened on first use; a missing one has no characters.
class FontFace {
 public:
  FontFace(std::string fileName, unsigned faceIndex, bool colored);
  ~FontFace();

  bool IsColored() const { return m_Colored; }
  bool Has(char32_t character);

  // Shapes text[first, first + count) from left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t first, size_t count);

  // White with the coverage in alpha, or in its own colours for an emoji. `outline` fattens it by that many pixels.
  GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, float outline);

 private:
  struct Shaper;
  struct Rasterizer;

  Shaper& OpenShaper();
  std::vector<ShapedGlyph> ShapeAnew(std::u32string_view text, size_t first, size_t count);

  std::string m_FileName;
  unsigned m_FaceIndex;
  bool m_Colored;
  std::unique_ptr<Shaper> m_Shaper;
  std::unique_ptr<Rasterizer> m_Rasterizer;
};

// The faces of the client and the order in which they stand in for each other.
class FontLibrary {
 public:
  FontLibrary();
  static FontLibrary& Instance();

  // The first face that has the character; the family's own, which draws a box, if none has.
  FontFace& FaceFor(char32_t character, FontFamily family, bool bold);

 private:
  std::vector<std::unique_ptr<FontFace>> m_Faces;
  std::vector<FontFace*> m_Chains[2][2];  // by family, then by weight
};

}  // namespace velmora
