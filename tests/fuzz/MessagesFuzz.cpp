// Two bytes choose the class and the rest is its body. What parses must encode to bytes that parse to the same, and its
// bounded log line must keep to its bound.
#include <cstdint>
#include <cstdlib>

#include "messages/PBTypeDB.h"

// The bound, and past it at most the last value begun, with its field's name: a text is cut at 16 bytes, each of which
// may take six to escape.
constexpr size_t kMostLogged = 256 + 1024;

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

  if (message->ToJson({.Text = 16, .Total = 256}).size() > kMostLogged) std::abort();

  const std::string bytes = message->ToBytes();
  const std::string json = message->ToJson();
  message->MergeFrom(bytes);
  if (message->ToBytes() != bytes || message->ToJson() != json) std::abort();
  return 0;
}
