#pragma once

#include "pack/Build.h"
#include "pack/art/Bitmap.h"

namespace velmora::pack {

// A picture whose size is known and whose pixels are drawn on demand.
struct Picture {
  // From the cache when it can. A picture that cannot be drawn is reported and comes out empty.
  Bitmap Draw(Build& build) const;

  std::string Name;
  std::string Package;
  std::string Origin;
  // An SVG document, or a PNG or JPEG file.
  std::string Document;
  bool IsVector = true;
  // A repeating texture of its own instead of a sprite in an atlas.
  bool IsTexture = false;
  package_format::SpriteHead Head;
};

// Everything in content/art and content/textures, and the glyphs that templates name.
std::vector<Picture> FindPictures(Build& build);

// For looking at art: the pictures whose name contains the word, side by side.
void DrawSheet(Build& build, const std::filesystem::path& file, std::string_view word);

}  // namespace velmora::pack
