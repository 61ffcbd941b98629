#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "base/AppStatic.h"
#include "base/Log.h"
#include "engine/text/Bidi.h"
#include "engine/text/Unicode.h"

namespace velmora {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                                        "/usr/share/fonts/noto", "/usr/share/fonts/noto-cjk"};
constexpr unsigned kSimplifiedChineseFace = 2;
constexpr float kFreeTypeUnitsPerPixel = 64;

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

std::string FindFontFile(const std::string& fileName) {
  for (const char* folder : kFontFolders) {
    const auto path = std::filesystem::path(folder) / fileName;
    if (std::error_code error; std::filesystem::exists(path, error)) return path.string();
  }
  Log::Warning("The font '{0}' is not installed.", fileName);
  return {};
}

GlyphBitmap FromCoverage(const FT_Bitmap& source, int left, int top) {
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), left, top, {}};
  bitmap.Pixels.assign(size_t{4} * source.width * source.rows, 255);
  for (int y = 0; y < bitmap.Height; ++y) {
    for (int x = 0; x < bitmap.Width; ++x) {
      bitmap.Pixels[4 * (y * bitmap.Width + x) + 3] = source.buffer[y * source.pitch + x];
    }
  }
  return bitmap;
}

// Averages the premultiplied BGRA pixels of [x0, x1) x [y0, y1) into one straight RGBA pixel.
void AverageBlock(const FT_Bitmap& source, int x0, int x1, int y0, int y1, uint8_t* pixel) {
  int sums[4] = {};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      for (int channel = 0; channel < 4; ++channel) sums[channel] += source.buffer[y * source.pitch + 4 * x + channel];
    }
  }
  if (sums[3] == 0) return;
  for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, 255 * sums[2 - channel] / sums[3]);
  pixel[3] = sums[3] / ((x1 - x0) * (y1 - y0));
}

// Emoji are stored as pictures of one size.
GlyphBitmap FromPicture(const FT_GlyphSlotRec& slot, float scale) {
  const int width = static_cast<int>(slot.bitmap.width);
  const int height = static_cast<int>(slot.bitmap.rows);
  const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
  GlyphBitmap bitmap{scaled(width), scaled(height), scaled(slot.bitmap_left), scaled(slot.bitmap_top), {}};
  bitmap.Pixels.resize(size_t{4} * bitmap.Width * bitmap.Height);
  for (int y = 0; y < bitmap.Height; ++y) {
    const int y0 = y * height / bitmap.Height;
    const int y1 = std::max(y0 + 1, (y + 1) * height / bitmap.Height);
    for (int x = 0; x < bitmap.Width; ++x) {
      const int x0 = x * width / bitmap.Width;
      const int x1 = std::max(x0 + 1, (x + 1) * width / bitmap.Width);
      AverageBlock(slot.bitmap, x0, x1, y0, y1, &bitmap.Pixels[4 * (y * bitmap.Width + x)]);
    }
  }
  return bitmap;
}

}  // namespace

// A run of text to shape: its characters and the text around them, which the shaper may look at.
struct ShapedRun {
  std::u32string_view Text;
  size_t First = 0;
  size_t Count = 0;

  bool operator==(const ShapedRun&) const = default;
};

struct ShapedRunKey {
  std::u32string Text;
  size_t First = 0;
  size_t Count = 0;

  operator ShapedRun() const { return {Text, First, Count}; }
};

struct ShapedRunHash {
  using is_transparent = void;
  size_t operator()(const ShapedRun& run) const {
    return std::hash<std::u32string_view>()(run.Text) ^ (run.First * 0x9E3779B97F4A7C15u) ^ (run.Count << 1);
  }
};

struct ShapedRunEqual {
  using is_transparent = void;
  bool operator()(const ShapedRun& left, const ShapedRun& right) const { return left == right; }
};

// A word, with the blanks after it, as shaped in a run of one script.
struct ShapedWord {
  std::u32string_view Characters;
  hb_script_t Script = HB_SCRIPT_INVALID;

  bool operator==(const ShapedWord&) const = default;
};

struct ShapedWordKey {
  std::u32string Characters;
  hb_script_t Script = HB_SCRIPT_INVALID;

  operator ShapedWord() const { return {Characters, Script}; }
};

struct ShapedWordHash {
  using is_transparent = void;
  size_t operator()(const ShapedWord& word) const {
    return std::hash<std::u32string_view>()(word.Characters) ^ (static_cast<size_t>(word.Script) * 0x9E3779B97F4A7C15u);
  }
};

struct ShapedWordEqual {
  using is_transparent = void;
  bool operator()(const ShapedWord& left, const ShapedWord& right) const { return left == right; }
};

namespace {

bool IsBlank(char32_t character) { return character == U' ' || character == Unicode::kNoBreakSpace; }

// Scripts whose letters take no form from letters outside their own word, so that a word shapes the same alone as in
// its text. Joining scripts (Arabic and its kin) and those shaped by syllables are not among them.
bool ShapesByWords(hb_script_t script) {
  switch (script) {
    case HB_SCRIPT_INVALID:  // figures and punctuation alone
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_GREEK:
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA: return true;
    default: return false;
  }
}

// A word ends after the blanks that follow it, and a mark on a blank goes with the blank.
size_t WordEnd(std::u32string_view text, size_t start, size_t end) {
  size_t at = start;
  while (at < end && !IsBlank(text[at])) ++at;
  while (at < end && (IsBlank(text[at]) || Unicode::ExtendsPrevious(text[at]))) ++at;
  return at;
}

// Whether no substitution or positioning of the face reads or writes a blank's glyph: then no rule reaches across
// a blank, and the words of a text can be shaped apart.
bool BlanksStandApart(hb_font_t* font) {
  hb_face_t* face = hb_font_get_face(font);
  std::vector<hb_codepoint_t> blanks;
  for (const char32_t blank : {U' ', Unicode::kNoBreakSpace}) {
    if (hb_codepoint_t glyph = 0; hb_font_get_nominal_glyph(font, blank, &glyph)) blanks.push_back(glyph);
  }
  const Owned<hb_set_t, hb_set_destroy> glyphs(hb_set_create());
  for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
    const unsigned lookups = hb_ot_layout_table_get_lookup_count(face, table);
    for (unsigned lookup = 0; lookup < lookups; ++lookup) {
      hb_set_clear(glyphs.get());
      hb_ot_layout_lookup_collect_glyphs(face, table, lookup, glyphs.get(), glyphs.get(), glyphs.get(), glyphs.get());
      for (const hb_codepoint_t blank : blanks) {
        if (hb_set_has(glyphs.get(), blank)) return false;
      }
    }
  }
  return true;
}

// Fills the buffer with text[first, first + count), and the rest of the text around it, which the shaper may look at.
void Fill(hb_buffer_t* buffer, std::u32string_view text, size_t first, size_t count) {
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(first), static_cast<int>(count));
}

// The script, found from the letters, picks their forms (Arabic's four of a letter, joined to its neighbours); the
// direction, from the bidirectional algorithm over the whole text, how they stand. A run reads one way throughout, and
// its glyphs come in the order they are drawn, from left to right.
void Orient(hb_buffer_t* buffer, std::u32string_view text, size_t first) {
  const std::vector<uint8_t> levels = Unicode::BidiLevels(text);
  const bool rightToLeft = first < levels.size() && levels[first] % 2 != 0;
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
}

std::vector<ShapedGlyph> ShapeFilled(hb_font_t* font, hb_buffer_t* buffer, float unitsPerEm) {
  // Without ligatures a caret can stand between any two letters.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(font, buffer, &noLigatures, 1);

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const auto inEms = [unitsPerEm](hb_position_t units) { return static_cast<float>(units) / unitsPerEm; };
  std::vector<ShapedGlyph> glyphs(length);
  for (unsigned i = 0; i < length; ++i) {
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, inEms(positions[i].x_advance), inEms(positions[i].x_offset),
                 inEms(positions[i].y_offset)};
  }
  return glyphs;
}

}  // namespace

struct FontFace::Shaper {
  // Forms show the same words many times over (a button's label, a level, a count), and shaping is the dearest part
  // of setting a text, so each run is shaped once, and in most fonts each word too, as the texts that hold it differ
  // ("Swordsman attack +100", "Swordsman health +150"). What is kept is forgotten all together when there is too
  // much of it.
  static constexpr size_t kMostRunsKept = 4096;
  static constexpr size_t kMostWordsKept = 4096;

  std::string Path;
  Owned<hb_font_t, hb_font_destroy> Font;
  Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
  float UnitsPerEm = 1;
  std::optional<bool> ShapesWordsApart;
  std::unordered_map<ShapedRunKey, std::vector<ShapedGlyph>, ShapedRunHash, ShapedRunEqual> Runs;
  std::unordered_map<ShapedWordKey, std::vector<ShapedGlyph>, ShapedWordHash, ShapedWordEqual> Words;
};

struct FontFace::Rasterizer {
  Rasterizer(const std::string& path, unsigned faceIndex) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    Library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), faceIndex, &face) == 0) Face.reset(face);
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) Stroker.reset(stroker);
  }

  GlyphBitmap Picture(uint32_t glyph, int pixelSize) const {
    if (FT_Select_Size(Face.get(), 0) != 0 || FT_Load_Glyph(Face.get(), glyph, FT_LOAD_COLOR) != 0) return {};
    if (Face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    return FromPicture(*Face->glyph, static_cast<float>(pixelSize) / Face->size->metrics.y_ppem);
  }

  GlyphBitmap Outline(uint32_t glyph, int pixelSize, float fattening) const {
    // Light hinting sharpens stems vertically and leaves the advances alone.
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(Face.get(), 0, pixelSize) != 0 ||
        FT_Load_Glyph(Face.get(), glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(Face->glyph, &shape) != 0) {
      return {};
    }
    if (fattening > 0 && Stroker) {
      FT_Stroker_Set(Stroker.get(), std::lround(fattening * kFreeTypeUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_StrokeBorder(&shape, Stroker.get(), /*inside=*/false, /*destroy=*/true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    if (!rendered) return {};
    const auto* image = reinterpret_cast<FT_BitmapGlyph>(shape);
    return FromCoverage(image->bitmap, image->left, image->top);
  }

  Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
  Owned<FT_FaceRec, FT_Done_Face> Face;
  Owned<FT_StrokerRec_, FT_Stroker_Done> Stroker;
};

FontFace::FontFace(std::string fileName, unsigned faceIndex, bool colored)
    : m_FileName(std::move(fileName)), m_FaceIndex(faceIndex), m_Colored(colored) {}

FontFace::~FontFace() = default;

FontFace::Shaper& FontFace::OpenShaper() {
  if (m_Shaper) return *m_Shaper;
  m_Shaper = std::make_unique<Shaper>();
  m_Shaper->Path = FindFontFile(m_FileName);
  const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(m_Shaper->Path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), m_FaceIndex));
  m_Shaper->Font.reset(hb_font_create(face.get()));
  m_Shaper->UnitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
  return *m_Shaper;
}

bool FontFace::Has(char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(OpenShaper().Font.get(), character, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, size_t first, size_t count) {
  Shaper& shaper = OpenShaper();
  const ShapedRun run{text, first, count};
  if (const auto kept = shaper.Runs.find(run); kept != shaper.Runs.end()) return kept->second;
  if (shaper.Runs.size() >= Shaper::kMostRunsKept) shaper.Runs.clear();
  std::vector<ShapedGlyph> glyphs = ShapeAnew(text, first, count);
  shaper.Runs.emplace(ShapedRunKey{std::u32string(text), first, count}, glyphs);
  return glyphs;
}

std::vector<ShapedGlyph> FontFace::ShapeAnew(std::u32string_view text, size_t first, size_t count) {
  Shaper& shaper = OpenShaper();
  hb_font_t* font = shaper.Font.get();
  hb_buffer_t* buffer = shaper.Buffer.get();
  Fill(buffer, text, first, count);
  Orient(buffer, text, first);
  hb_segment_properties_t properties{};
  hb_buffer_get_segment_properties(buffer, &properties);
  const size_t end = first + count;
  // A label of one word is kept as a run; only the words of longer texts are kept apart.
  const bool isOneWord = WordEnd(text, first, end) == end;
  if (isOneWord || properties.direction != HB_DIRECTION_LTR || !ShapesByWords(properties.script)) {
    return ShapeFilled(font, buffer, shaper.UnitsPerEm);
  }
  if (!shaper.ShapesWordsApart) shaper.ShapesWordsApart = !m_Colored && BlanksStandApart(font);
  if (!*shaper.ShapesWordsApart) return ShapeFilled(font, buffer, shaper.UnitsPerEm);

  // The words that are kept are copied; those that are not, each stretch of them together, are shaped in the run's
  // own script, and kept. A run holds at most as many words as characters.
  if (shaper.Words.size() + count > Shaper::kMostWordsKept) shaper.Words.clear();
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  std::optional<size_t> unknownFrom;
  const auto shapeUnknown = [&](size_t upTo) {
    if (!unknownFrom) return;
    Fill(buffer, text, *unknownFrom, upTo - *unknownFrom);
    hb_buffer_set_segment_properties(buffer, &properties);
    const std::vector<ShapedGlyph> shaped = ShapeFilled(font, buffer, shaper.UnitsPerEm);
    auto glyph = shaped.begin();
    for (size_t start = *unknownFrom; start < upTo;) {
      const size_t wordEnd = WordEnd(text, start, upTo);
      const auto wordGlyphs = glyph;
      while (glyph != shaped.end() && glyph->Character < wordEnd) ++glyph;
      std::vector<ShapedGlyph> word(wordGlyphs, glyph);
      for (ShapedGlyph& own : word) own.Character -= static_cast<uint32_t>(start);
      shaper.Words.emplace(ShapedWordKey{std::u32string(text.substr(start, wordEnd - start)), properties.script},
                           std::move(word));
      start = wordEnd;
    }
    glyphs.insert(glyphs.end(), shaped.begin(), shaped.end());
    unknownFrom.reset();
  };
  for (size_t start = first; start < end;) {
    const size_t wordEnd = WordEnd(text, start, end);
    const ShapedWord word{text.substr(start, wordEnd - start), properties.script};
    if (const auto kept = shaper.Words.find(word); kept != shaper.Words.end()) {
      // What the map holds stays where it is as the map grows.
      const std::vector<ShapedGlyph>& keptGlyphs = kept->second;
      shapeUnknown(start);
      const size_t from = glyphs.size();
      glyphs.insert(glyphs.end(), keptGlyphs.begin(), keptGlyphs.end());
      for (size_t i = from; i < glyphs.size(); ++i) glyphs[i].Character += static_cast<uint32_t>(start);
    } else if (!unknownFrom) {
      unknownFrom = start;
    }
    start = wordEnd;
  }
  shapeUnknown(end);
  return glyphs;
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int pixelSize, float outline) {
  if (!m_Rasterizer) m_Rasterizer = std::make_unique<Rasterizer>(OpenShaper().Path, m_FaceIndex);
  if (!m_Rasterizer->Face) return {};
  return m_Colored ? m_Rasterizer->Picture(glyph, pixelSize) : m_Rasterizer->Outline(glyph, pixelSize, outline);
}

FontLibrary::FontLibrary() {
  const auto add = [this](std::string fileName, unsigned faceIndex = 0, bool colored = false) {
    return m_Faces.emplace_back(std::make_unique<FontFace>(std::move(fileName), faceIndex, colored)).get();
  };
  FontFace* emoji = add("NotoColorEmoji.ttf", 0, true);
  FontFace* symbols = add("NotoSansSymbols2-Regular.ttf");
  for (const bool bold : {false, true}) {
    const std::string weight = bold ? "-Bold" : "-Regular";
    FontFace* sans = add("NotoSans" + weight + ".ttf");
    FontFace* serif = add("NotoSerif" + weight + ".ttf");
    FontFace* eastAsian = add("NotoSansCJK" + weight + ".ttc", kSimplifiedChineseFace);
    // Last, so that only a captain who writes in these scripts opens their files.
    FontFace* hebrew = add("NotoSansHebrew" + weight + ".ttf");
    FontFace* arabic = add("NotoSansArabic" + weight + ".ttf");
    m_Chains[static_cast<int>(FontFamily::Sans)][bold] = {sans, eastAsian, emoji, symbols, hebrew, arabic};
    m_Chains[static_cast<int>(FontFamily::Serif)][bold] = {serif, eastAsian, emoji, symbols, hebrew, arabic};
  }
}

FontLibrary& FontLibrary::Instance() { return AppStatic<FontLibrary>(); }

FontFace& FontLibrary::FaceFor(char32_t character, FontFamily family, bool bold) {
  const auto& chain = m_Chains[static_cast<int>(family)][bold];
  if (character < 0x80) return *chain.front();
  const auto found = std::ranges::find_if(chain, [character](FontFace* face) { return face->Has(character); });
  return found != chain.end() ? **found : *chain.front();
}

}  // namespace velmora
