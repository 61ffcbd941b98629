#pragma once

#include <array>

#include "base/AppStatic.h"
#include "game/HotfixGameEventArgs.h"

namespace velmora {

// Badges that the client works out for itself, outside the red-dot tree.
class RedPoint {
 public:
  enum class RedPointType { Main_Hero, Num };

  struct EARedPointChange : HotfixGameEventArgs<EARedPointChange> {
    RedPointType type = RedPointType::Num;
  };

  static RedPoint& Instance() { return AppStatic<RedPoint>(); }

  void SetRedPoint(RedPointType type, bool shown) {
    RedPoints.at(static_cast<size_t>(type)) = shown;
    EARedPointChange::Fire(type);
  }
  bool IsShown(RedPointType type) const { return RedPoints.at(static_cast<size_t>(type)); }
  // Tells nobody.
  void Reset() { RedPoints = {}; }

  std::array<bool, static_cast<size_t>(RedPointType::Num)> RedPoints{};
};

}  // namespace velmora
