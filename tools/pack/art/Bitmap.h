#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::pack {

// RGBA8 with straight alpha, top row first. Its operations throw FormatError.
struct Bitmap {
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height * 4, '\0') {}

  static Bitmap RenderSvg(std::string_view svg, int width, int height);
  // A PNG or JPEG file.
  static Bitmap Decode(std::string_view file);
  static Bitmap Inflate(std::string_view deflated, int width, int height);
  std::string Deflate() const;
  void SavePng(const std::filesystem::path& file);

  // Copies a picture in and repeats its rim `margin` times around it, so that filtering does not pull in neighbours.
  void Paste(const Bitmap& picture, int x, int y, int margin);

  int Width;
  int Height;
  std::string Pixels;
};

}  // namespace velmora::pack
