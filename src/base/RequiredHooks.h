#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The hooks through which a lower library calls a higher one, which a feature or app/ fills while the client starts.
// The library that declares a hook names it here when it registers, and one still empty once the start-up is over is
// an error in the log, so that a feature left out of the start-up fails its journeys instead of hiding a screen.
//
//   RequiredHooks::Add("QueueMgr::Makers().Cure", [] { return QueueMgr::Makers().Cure != nullptr; });
class RequiredHooks {
 public:
  static void Add(std::string name, std::function<bool()> isFilled);
  // The names of the hooks that are still empty, in the order of their adding.
  static std::vector<std::string> Empty();
  // Logs an error for each hook that is still empty.
  static void Check();
};

}  // namespace velmora
