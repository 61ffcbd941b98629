#pragma once

namespace velmora {

// The smithy: ship parts made, strengthened, composed and broken up.
void RegisterSmithy();

}  // namespace velmora
