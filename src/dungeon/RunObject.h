#pragma once

#include <string>
#include <typeinfo>

#include "base/Trackable.h"
#include "dungeon/PveDefine.h"

namespace velmora::pve {

class Archive;
class Pve;
class PveData;

// Anything that belongs to a run, is saved with it, and may answer its hooks. Always made with MakeRef.
class RunObject : public Trackable {
 public:
  Handle<Pve> pve;

  // The run's current state: the dark room's while one is played.
  PveData& Data() const;

  // The name under which tables and saved runs know the object's class.
  const std::string& ClassName() const;

  // Lists the saved members, for reading and for writing. See PVE_SAVED.
  virtual void Fields(Archive&) {}
  // Rebuilds what follows from the saved members. It must not touch anything outside the object.
  virtual void AfterRead() {}

  // Enters and leaves the hook registry. See Hooked.
  virtual void RegistTraitInterface() {}
  virtual void UnRegistTraitInterface() {}
};

// The last part of a type's name: "HeroEntity".
std::string ShortTypeName(const std::type_info& type);

}  // namespace velmora::pve
