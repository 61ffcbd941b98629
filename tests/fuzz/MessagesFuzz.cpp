// Two bytes choose the class and the rest is its body. What parses must encode to bytes that parse to the same.
#include <cstdint>
#include <cstdlib>

#include "messages/PBTypeDB.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  if (size < 2) return -1;

  const auto types = PBTypeDB::Types();
  const Ref<Msg::Packet> message = types[(data[0] | data[1] << 8) % types.size()]->Create();
  try {
    message->MergeFrom(std::span(data + 2, size - 2));
  } catch (const Msg::PacketParseError&) {
    return -1;
  }

  const std::string bytes = message->ToBytes();
  const std::string json = message->ToJson();
  message->MergeFrom(bytes);
  if (message->ToBytes() != bytes || message->ToJson() != json) std::abort();
  return 0;
}
