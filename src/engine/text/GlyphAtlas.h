#pragma once

#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/Math.h"

namespace velmora {

class FontFace;

// Glyphs at the sizes in which they are shown, drawn into textures as they are first needed.
class GlyphAtlas final : public Trackable {
 public:
  // Valid until the next frame.
  struct Entry {
    // Null for a glyph without ink.
    const Texture* Page = nullptr;
    Rect Uv;
    // In pixels from the pen on the baseline, y upwards.
    Rect Bounds;
  };

  // Larger text is drawn at this size and magnified.
  static constexpr int kLargestPixelSize = 160;

  GlyphAtlas();
  static GlyphAtlas& Instance();

  const Entry& Get(FontFace& face, uint32_t glyph, int pixelSize, float outlinePixels);

 private:
  struct Key {
    const FontFace* Face;
    uint32_t Glyph;
    int PixelSize;
    int OutlineSteps;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  Vector2Int Reserve(Vector2Int size);
  void StartOverWhenFull();

  std::unordered_map<Key, Entry, KeyHash> m_Entries;
  std::vector<Ref<Texture>> m_Pages;
  // The last page fills shelf by shelf.
  Vector2Int m_Pen;
  int m_ShelfHeight = 0;
};

}  // namespace velmora
