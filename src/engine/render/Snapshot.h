#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/Math.h"

namespace velmora {

// The pixels of a drawn frame.
struct Snapshot {
  Vector2Int Size;
  // Row by row from the top.
  std::vector<Color32> Pixels;

  // At a screen point, which counts from the bottom-left corner.
  Color32 At(int x, int y) const { return Pixels.at(static_cast<size_t>(Size.y - 1 - y) * Size.x + x); }
  // Creates the folder if need be. False, with an error in the log, when it cannot write.
  bool SavePng(const std::filesystem::path& path) const;
};

}  // namespace velmora
