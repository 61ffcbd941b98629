/*
 * Builds a sequence key from the server number and the type.
 */
#include "data/IdUtil.h"

#include "base/Format.h"

namespace velmora {

std::string IdUtil::GenRedisKey(int serverId, EIdType type) { return Format("{0}.{1}seq", serverId, type); }

}  // namespace velmora
