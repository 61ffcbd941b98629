/*
 * Writes frames for both directions and cuts the received byte stream back into messages. Bytes go
 * in through Append and come out of Next one message per call, with m_Position keeping the place
 * between calls. Next first finishes stepping over an oversized message, then reads a header,
 * judges its declared length, and hands the body to Deserialize once the whole frame has arrived.
 */
#include "game/network/Frames.h"

#include "base/Log.h"
#include "messages/PBTypeDB.h"

namespace velmora {
namespace {

// Lowest byte first: 258 is written as 02 01 00 00.
void AppendInt32(int32_t value, std::string& output) {
  for (int shift = 0; shift < 32; shift += 8) output += static_cast<char>(value >> shift);
}

int32_t ReadInt32(std::string_view bytes) {
  uint32_t value = 0;
  // The cast to uint8_t matters where char is signed: a byte of FF would otherwise widen to a
  // negative number and set all the higher bits. With fewer than four bytes, at() throws.
  for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes.at(i))} << (8 * i);
  return static_cast<int32_t>(value);
}

Ref<Msg::Packet> Deserialize(const Msg::SCPacketHeader& header, std::string_view body) {
  if (!header.IsValid()) {
    Log::Warning("Packet header is invalid.");
    return nullptr;
  }
  const Msg::PacketClass* type = PBTypeDB::FindType(header.Id);
  if (!type) return nullptr;
  Ref<Msg::Packet> message = type->Create();
  try {
    message->MergeFrom(body);
  } catch (const Msg::PacketParseError& error) {
    throw FrameError(NetworkErrorCode::DeserializePacketError, Format("{0}: {1}", type->FullName, error.what()));
  }
  return message;
}

}  // namespace

Msg::SCPacketHeader Msg::SCPacketHeader::ParseHead(std::string_view bytes) {
  return {.PacketLength = ReadInt32(bytes), .Id = ReadInt32(bytes.substr(4))};
}

void Msg::SCPacketHeader::WriteTo(std::string& output) const {
  AppendInt32(PacketLength, output);
  AppendInt32(Id, output);
}

void AppendClientFrame(const Msg::Packet& head, const Msg::Packet& body, std::string& output) {
  // The length leaves the body out, whose size travels in the head: a head of 10 bytes gives 14,
  // however long the body is.
  AppendInt32(PBUtil::HEADER_SIZE + head.CalculateSize(), output);
  head.WriteTo(output);
  body.WriteTo(output);
}

void AppendServerFrame(const Msg::Packet& body, std::string& output) {
  Msg::SCPacketHeader{Msg::SCPacketHeader::kSize + body.CalculateSize(), body.MessageId()}.WriteTo(output);
  body.WriteTo(output);
}

void FrameReader::Append(std::string_view bytes) {
  // Bytes already read are dropped here and not in Next, so that many small frames in one batch
  // cost a single shift of the buffer.
  m_Buffer.erase(0, std::exchange(m_Position, 0));
  m_Buffer += bytes;
}

std::optional<Ref<Msg::Packet>> FrameReader::Next() {
  constexpr int32_t kHeaderSize = Msg::SCPacketHeader::kSize;
  for (;;) {
    const std::string_view unread = std::string_view(m_Buffer).substr(m_Position);
    if (m_Skipping > 0) {
      // With 1000 bytes to skip and 300 in the buffer, all 300 are passed, 700 stay in m_Skipping,
      // and the next Append erases what was passed.
      const size_t dropped = std::min<size_t>(m_Skipping, unread.size());
      m_Position += dropped;
      m_Skipping -= dropped;
      if (m_Skipping > 0) return std::nullopt;
      continue;
    }
    if (std::ssize(unread) < kHeaderSize) return std::nullopt;

    const auto header = Msg::SCPacketHeader::ParseHead(unread);
    // A length below the header's own cannot be stepped over, so nothing after it can be read.
    if (header.PacketLength < kHeaderSize)
      throw FrameError(NetworkErrorCode::DeserializePacketHeaderError,
                       Format("A message of {0} bytes is shorter than its header.", header.PacketLength));
    // Tested before MAX_SIZE, since such a length exceeds both limits and would otherwise be
    // stepped over.
    if (header.PacketLength > kMostSkipped)
      throw FrameError(NetworkErrorCode::DeserializePacketHeaderError,
                       Format("A message of {0} bytes is beyond any that may be stepped over.", header.PacketLength));
    if (header.PacketLength > PBUtil::MAX_SIZE) {
      // One message too long to take is stepped over as it streams in, so that it costs neither the connection nor
      // the messages after it.
      const Msg::PacketClass* type = PBTypeDB::Find(header.Id);
      Log::Error("Skipped {0} of {1} bytes: a message may have at most {2}.",
                 type ? std::string(type->FullName) : Format("the unknown message {0}", header.Id), header.PacketLength,
                 PBUtil::MAX_SIZE);
      // The whole length, as m_Position still stands at the start of the header.
      m_Skipping = static_cast<size_t>(header.PacketLength);
      ++m_Skipped;
      m_SkippedHeaders.push_back(header);
      continue;
    }
    if (std::ssize(unread) < header.PacketLength) return std::nullopt;

    // Moved on before the body is parsed, so that a frame which throws or has an unknown id is not
    // read again by the next call.
    m_Position += header.PacketLength;
    return Deserialize(header, unread.substr(kHeaderSize, header.PacketLength - kHeaderSize));
  }
}

}  // namespace velmora
