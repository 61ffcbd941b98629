#pragma once

#include <string>

namespace velmora {

// What the manufacture list hands the manufacture detail: `SmithyManuDetailFormController::ManuDetailParam`.
struct ManuDetailParam {
  // A row of Partsown.
  int partId = 0;
  // The slot's name.
  std::string desName;
  // Spare parts of the slot when the list was shown, and how many it may hold.
  int curNum = 0;
  int totalNum = 0;
};

}  // namespace velmora
