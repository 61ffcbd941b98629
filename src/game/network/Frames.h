// The two directions of the connection frame their messages differently. Integers are 32 bits, little-endian.
//
//   to the server:    4 + size of head | head (Msg::Context) | body
//   from the server:  8 + size of body | message id          | body
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/network/NetworkEvents.h"
#include "messages/PBTypeDB.h"
#include "messages/Packet.h"

namespace velmora {

namespace Msg {

struct SCPacketHeader {
  static constexpr int32_t kSize = 8;

  // From the first 8 bytes.
  static SCPacketHeader ParseHead(std::string_view bytes);
  void WriteTo(std::string& output) const;
  bool IsValid() const { return Id != 0; }

  int32_t PacketLength = 0;  // Of the whole frame.
  int32_t Id = 0;
};

}  // namespace Msg

void AppendClientFrame(const Msg::Packet& head, const Msg::Packet& body, std::string& output);
void AppendServerFrame(const Msg::Packet& body, std::string& output);

// The stream cannot be read any further.
class FrameError : public std::runtime_error {
 public:
  FrameError(NetworkErrorCode code, const std::string& message) : runtime_error(message), Code(code) {}

  NetworkErrorCode Code;
};

// Cuts the server's byte stream into messages, however the bytes arrive.
class FrameReader {
 public:
  void Append(std::string_view bytes);

  // A frame that declares more than this is no message of any server but a stream out of step: stepping over it would
  // swallow what follows for as long as the bytes take to arrive.
  static constexpr int32_t kMostSkipped = 8 * PBUtil::MAX_SIZE;

  // Nothing while the next frame is incomplete. A frame whose id is unknown is logged and gives an empty Ref; one
  // over the size limit is logged with its name and size and stepped over, up to kMostSkipped. Throws FrameError.
  std::optional<Ref<Msg::Packet>> Next();

  // The messages stepped over for their size, the last one included while the rest of it is still to come.
  int Skipped() const { return m_Skipped; }
  // Bytes of a message stepped over that have not come yet.
  size_t SkippedBytesToCome() const { return m_Skipping; }
  // The headers of those stepped over since the last call, so that whoever waits for them can be told.
  std::vector<Msg::SCPacketHeader> TakeSkipped() { return std::exchange(m_SkippedHeaders, {}); }

 private:
  std::string m_Buffer;
  size_t m_Position = 0;
  // What is left of a message that is being stepped over.
  size_t m_Skipping = 0;
  int m_Skipped = 0;
  std::vector<Msg::SCPacketHeader> m_SkippedHeaders;
};

}  // namespace velmora
