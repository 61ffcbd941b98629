/*
 * Makes bitmaps from SVG text, image files or deflated pixels, and writes them out deflated or as
 * PNG. Whatever the source, the pixels end up as RGBA bytes in rows of exactly four times the
 * width, which lets Paste move them with plain memory copies. Failures that the C libraries report
 * while loading, drawing, inflating or saving become FormatError. Inflate undoes Deflate but has
 * to be told the size.
 */
#include "pack/art/Bitmap.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/Exception.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the error: the text is copied first, because freeing the error frees its message too.
[[noreturn]] void Throw(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw FormatError(message);
}

// Cairo draws premultiplied BGRA.
void ToStraightRgba(std::string& pixels) {
  auto* pixel = reinterpret_cast<uint8_t*>(pixels.data());
  for (const uint8_t* end = pixel + pixels.size(); pixel < end; pixel += 4) {
    // The four values are read before any is written, since red and blue change places.
    const int blue = pixel[0], green = pixel[1], red = pixel[2], alpha = pixel[3];
    // This avoids a division by zero, and a premultiplied pixel without alpha is already all zero.
    if (alpha == 0) continue;
    // Adding half of alpha rounds to the nearest value: red 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128.
    pixel[0] = static_cast<uint8_t>((red * 255 + alpha / 2) / alpha);
    pixel[1] = static_cast<uint8_t>((green * 255 + alpha / 2) / alpha);
    pixel[2] = static_cast<uint8_t>((blue * 255 + alpha / 2) / alpha);
  }
}

}  // namespace VELMORA_UNITY_ID

Bitmap Bitmap::RenderSvg(std::string_view svg, int width, int height) {
  GError* error = nullptr;
  RsvgHandle* drawing = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!drawing) Throw(error);

  Bitmap bitmap(width, height);
  // Cairo draws straight into the bitmap's own memory, which starts as zeros and so as a
  // transparent ground. The surface does not own that memory, so the bitmap must outlive it.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // The result is kept and looked at only after the cleanup, so that the three objects are also
  // released when drawing fails.
  const bool drawn = rsvg_handle_render_document(drawing, cairo, &whole, &error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  g_object_unref(drawing);
  if (!drawn) Throw(error);
  ToStraightRgba(bitmap.Pixels);
  return bitmap;
}

Bitmap Bitmap::Decode(std::string_view file) {
  // SDL_TRUE lets SDL close the reader itself, also when loading fails. The reader only borrows
  // the file's bytes.
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                       SDL_FreeSurface);
  if (!loaded) throw FormatError(IMG_GetError());
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) throw FormatError(SDL_GetError());
  Bitmap bitmap(rgba->w, rgba->h);
  // Rows of a 32-bit surface have no padding, so one copy takes the whole picture.
  std::memcpy(bitmap.Pixels.data(), rgba->pixels, bitmap.Pixels.size());
  return bitmap;
}

Bitmap Bitmap::Inflate(std::string_view deflated, int width, int height) {
  Bitmap bitmap(width, height);
  // On the way in this is the room available, so data that would inflate to more than the bitmap
  // holds is refused.
  uLongf size = bitmap.Pixels.size();
  if (uncompress(reinterpret_cast<Bytef*>(bitmap.Pixels.data()), &size, reinterpret_cast<const Bytef*>(deflated.data()),
                 deflated.size()) != Z_OK) {
    throw FormatError("The packer's cache is damaged: delete it.");
  }
  return bitmap;
}

std::string Bitmap::Deflate() const {
  // compressBound gives the worst case, so the output fits. compress2 then sets `size` to the
  // length used, and the rest is cut off.
  uLongf size = compressBound(Pixels.size());
  std::string deflated(size, '\0');
  compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(Pixels.data()),
            Pixels.size(), Z_BEST_SPEED);
  deflated.resize(size);
  return deflated;
}

// Not const, because SDL wants a writable pointer to the pixels, which the surface borrows while
// it lives.
void Bitmap::SavePng(const std::filesystem::path& file) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(Pixels.data(), Width, Height, 32, Width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw FormatError(IMG_GetError());
}

// The picture with its margin must lie inside this bitmap, as the copies are not clipped.
void Bitmap::Paste(const Bitmap& picture, int x, int y, int margin) {
  const size_t rowBytes = static_cast<size_t>(picture.Width) * 4;
  // Rows outside the picture take its nearest row: with height 10 and margin 4, rows -4 to -1
  // repeat row 0 and rows 10 to 13 repeat row 9. The corners thereby get the corner pixels.
  for (int row = -margin; row < picture.Height + margin; ++row) {
    const char* from = picture.Pixels.data() + std::clamp(row, 0, picture.Height - 1) * rowBytes;
    char* to = Pixels.data() + (static_cast<size_t>(y + row) * Width + x) * 4;
    std::memcpy(to, from, rowBytes);
    for (int i = 0; i < margin; ++i) {
      std::memcpy(to - 4 * (i + 1), from, 4);
      std::memcpy(to + rowBytes + 4 * i, from + rowBytes - 4, 4);
    }
  }
}

}  // namespace velmora::pack
