#pragma once

#include "base/Ref.h"

namespace velmora {

class Sprite;

// A white disc that fades towards its rim: what particles and trails draw when they are given no picture.
const Ref<Sprite>& SoftDot();

}  // namespace velmora
