/*
 * Lets an object of a run reach the run's data and its own registered class name.
 */
#include "pve/core/RunObject.h"

#include "pve/core/run/Pve.h"
#include "pve/core/save/ClassRegistry.h"

namespace velmora::pve {

PveData& RunObject::Data() const { return *pve->pveData; }

const std::string& RunObject::ClassName() const { return ClassRegistry::Instance().NameOf(*this); }

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Without a colon rfind gives npos, and npos + 1 is 0, so the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace velmora::pve
