#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/AppStatic.h"
#include "base/Delegate.h"

namespace velmora {

// Who is playing, for the code below the models.
struct PlayerIdentity {
  using Source = Delegate<std::optional<PlayerIdentity>()>;

  int64_t UserId = 0;
  std::string UserName;
  int ServerId = 0;

  // None until the models exist.
  static std::optional<PlayerIdentity> Current() { return AppStatic<Source>()(); }
  static void SetSource(Source source) { AppStatic<Source>() = std::move(source); }
};

}  // namespace velmora
