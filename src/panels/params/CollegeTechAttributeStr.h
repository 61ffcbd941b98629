#pragma once

#include <string>

#include "engine/text/Markup.h"

namespace velmora {

struct DRResearchattributes;

// One line for a research attribute, as the research's upgrade form and the admiral's attributes show it.
struct CollegeTechAttributeStr {
  CollegeTechAttributeStr() = default;
  // `finished`: the research is done, so the line leaves out the value that stands now.
  CollegeTechAttributeStr(const DRResearchattributes& row, bool finished);

  // Of the row that the line was made from.
  int AttributesOrder = 0;
  // The line shown; empty for a kind that shows none.
  ShownText ShowMessage;
  // A label and a value, for a list of attributes.
  ShownText Key;
  ShownText Value;
};

}  // namespace velmora
