#pragma once

namespace velmora {

// The forms that find a place on the sea: by coordinates, by bookmark, or by what is there.
void RegisterSearch();

}  // namespace velmora
