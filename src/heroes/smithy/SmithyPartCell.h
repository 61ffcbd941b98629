#pragma once

#include "panels/cells/ItemDisplay.h"
#include "views/heroes/SmithyPartCell.h"

namespace velmora {

// The smithy's square cell of a part or a material: its frame, its picture and a count.
class SmithyPartCell : public ItemDisplay {
 public:
  SmithyPartCell() : ItemDisplay(std::string("SmithyPartCell")) {}

 protected:
  void CollectUI() override {
    SmithyPartCellView view;
    view.Bind(*m_Refs);
    Take(view);
  }
};

}  // namespace velmora
