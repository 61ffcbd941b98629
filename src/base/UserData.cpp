/*
 * Builds the error for a typed read that finds another type or no value.
 */
#include "base/UserData.h"

#include "base/Format.h"

namespace velmora {

void UserData::ThrowWrongType(const std::type_info& wanted) const {
  throw ClientCoreException(
      Format("User data holds {0} instead of {1}.", m_Type ? TypeName(*m_Type) : "nothing", TypeName(wanted)));
}

}  // namespace velmora
