#pragma once

namespace velmora {

// The forms of the city's buildings, and the queue cells of training and cure.
void RegisterCityForms();

}  // namespace velmora
