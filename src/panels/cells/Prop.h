#pragma once

#include "data/rows/Forward.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The user data of the form KingCityStrengthenList.
struct KingCityStrengthenListParam {
  int GroupId = 0;
};

// A group of a king's decrees. A tap lists them.
class Prop : public Trackable {
 public:
  Prop(const Handle<SceneObject>& go, const DRKingcityeffectgroup& group);
};

}  // namespace velmora
