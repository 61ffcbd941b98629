#pragma once

#include <vector>

#include "base/UserData.h"
#include "ui/UIFormId.h"

namespace velmora {

// The forms of Uidefination that can be opened over the veteran's city.
std::vector<UIFormId> SampleForms();
// What to open one with, in a client that is logged in as the veteran.
UserData SampleFor(UIFormId form);

}  // namespace velmora
