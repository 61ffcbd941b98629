#pragma once

#include "panels/cells/ItemDisplay.h"

namespace velmora {

// The smithy's square cell of a part or a material: its frame, its picture and a count.
class SmithyPartCell : public ItemDisplay {
 public:
  SmithyPartCell() : ItemDisplay(std::string("SmithyPartCell")) {}
};

}  // namespace velmora
