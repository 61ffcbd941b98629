/*
 * Cuts requests out of one byte stream, leaving an incomplete frame untouched for a later call,
 * and appends server messages to another in a layout whose leading length counts differently.
 */
#include "sandbox/Frames.h"

#include <cstring>

#include "messages/PBTypeDB.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int32_t kIntSize = sizeof(int32_t);

void AppendInt(std::string& output, int32_t value) { output.append(reinterpret_cast<const char*>(&value), kIntSize); }

// Runs before a length is used, so that a negative one cannot turn into a huge size_t.
size_t CheckedSize(int32_t size, int32_t smallest) {
  if (size < smallest || size > PBUtil::MAX_SIZE) throw Msg::PacketParseError("A frame has an impossible length.");
  return size;
}

}  // namespace VELMORA_UNITY_ID

std::optional<Request> TakeRequest(std::string& input) {
  if (input.size() < kIntSize) return std::nullopt;
  int32_t prefix = 0;
  std::memcpy(&prefix, input.data(), kIntSize);
  const size_t headEnd = CheckedSize(prefix, kIntSize);  // The prefix counts itself and the head, but not the body.
  if (input.size() < headEnd) return std::nullopt;

  Request request;
  request.Head.MergeFrom(std::string_view(input).substr(kIntSize, headEnd - kIntSize));
  // With a prefix of 24 and a MsgSize of 10, the body starts at byte 24 and the whole frame takes
  // 34.
  const size_t bodySize = CheckedSize(request.Head.MsgSize, 0);
  if (input.size() < headEnd + bodySize) return std::nullopt;

  if (const Msg::PacketClass* type = PBTypeDB::FindType(request.Head.MsgId)) {
    request.Body = type->Create();
    request.Body->MergeFrom(std::string_view(input).substr(headEnd, bodySize));
  }
  // An unknown id has its frame removed too, so that the input starts at the next one.
  input.erase(0, headEnd + bodySize);
  return request;
}

void AppendFrame(std::string& output, const Msg::Packet& message) {
  const std::string body = message.ToBytes();
  // This prefix counts itself, the id and the body: 18 for a body of 10 bytes.
  AppendInt(output, 2 * kIntSize + static_cast<int32_t>(body.size()));
  AppendInt(output, message.MessageId());
  output += body;
}

}  // namespace velmora::sandbox
