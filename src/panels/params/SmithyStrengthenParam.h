#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The user data of the form SmithyStrengthen. Without it the form strengthens, with no part chosen.
struct SmithyStrengthenParam {
  // False: the form breaks parts up.
  bool isStrengthen = true;
  // The part to choose on opening, or 0.
  int64_t initPartId = 0;

  static SmithyStrengthenParam Fill(bool isStrengthen, int64_t initPartId) { return {isStrengthen, initPartId}; }
};

// The main attribute's bonus of a kind of part at a strengthen level, as the smithy and the admiral's parts show it.
// The level is held to the levels that the part has; the text is empty when a row is missing.
std::string PartAttributeValueDes(int partTableId, int level);

}  // namespace velmora
