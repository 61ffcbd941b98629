// What the smithy's forms share about ship parts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "messages/Forward.h"

namespace velmora {

namespace SmithyParts {

// The slots in the order of the tabs; a tab's index means the same slot in every smithy form.
extern const std::array<Msg::EAdmiralPart, 6> kTabs;

// -1 for a slot without a tab.
int TabOf(Msg::EAdmiralPart slot);
// How many spare parts a slot holds at most.
int Capacity();
// The name of the slot, from Partsposition.
std::string SlotName(Msg::EAdmiralPart slot);
// The quality frame of a part with this many stars.
int QualityOf(int star);
std::string QualityBg(int grade);
// A part that the player has, for a form to show when opened on its own: a spare one where there is one. 0 for none.
int64_t SamplePartId();

}  // namespace SmithyParts

}  // namespace velmora
