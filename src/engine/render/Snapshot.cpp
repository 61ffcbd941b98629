#include "engine/render/Snapshot.h"

#include <SDL_image.h>

#include "base/Log.h"

namespace velmora {

bool Snapshot::SavePng(const std::filesystem::path& path) const {
  std::error_code ignored;
  // not below the data folder: the screenshots that the journey driver and the tests are asked for
  std::filesystem::create_directories(path.parent_path(), ignored);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Pixels.data()), Size.x, Size.y, 32,
                                                            Size.x * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Log::Error("Cannot write the screenshot {0}: {1}", path.string(), SDL_GetError());
  return saved;
}

}  // namespace velmora
