#include "messages/PBTypeDB.h"

#include <algorithm>

#include "base/Crc32.h"
#include "base/Log.h"

namespace velmora {

int32_t PBUtil::MsgId(std::string_view msgFullName) { return static_cast<int32_t>(Crc32(msgFullName)); }

const Msg::PacketClass* PBTypeDB::Find(int32_t hashCode) {
  const auto types = Types();
  const auto found = std::ranges::lower_bound(types, hashCode, {}, &Msg::PacketClass::Id);
  return found != types.end() && (*found)->Id == hashCode ? *found : nullptr;
}

// A server that sends one unknown id every frame is written once with a count, as every repeated error is (Log).
const Msg::PacketClass* PBTypeDB::FindType(int32_t hashCode) {
  const Msg::PacketClass* type = Find(hashCode);
  if (!type) Log::Error("MsgId:{0} not exist", hashCode);
  return type;
}

}  // namespace velmora
