#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "messages/Packet.h"

namespace velmora {

class PBUtil {
 public:
  // The largest frame that either side accepts.
  static constexpr int32_t MAX_SIZE = 1 << 20;
  static constexpr int32_t HEADER_SIZE = 4;

  // The id of the class with this full name, such as "Msg.NcLogin". Where the class is known, use `T::kId`.
  static int32_t MsgId(std::string_view msgFullName);
  static int32_t MsgId(const Msg::Packet& msg) { return msg.MessageId(); }
};

// Every message class. The table is generated, and the build fails if two ids collide.
class PBTypeDB {
 public:
  // Sorted by id.
  static std::span<const Msg::PacketClass* const> Types();

  // Logs an id that no class has, and returns null for it.
  static const Msg::PacketClass* FindType(int32_t hashCode);
  // The same without a word.
  static const Msg::PacketClass* Find(int32_t hashCode);
};

}  // namespace velmora
