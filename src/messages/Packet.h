#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Ref.h"

namespace velmora::Msg {

class FieldVisitor;
class Packet;
class WireReader;

// The bytes are not a valid encoding of the message.
class PacketParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is known about a message class without an instance of it.
struct PacketClass {
  std::string_view FullName;  // "Msg.Explore.NsTrade"
  int32_t Id;                 // The CRC-32 of FullName.
  const std::type_info* Type;
  Ref<Packet> (*Create)();

  // "NsTrade"
  std::string_view Name() const { return FullName.substr(FullName.rfind('.') + 1); }
};

// The base of every message and of every record nested in one. The classes themselves are generated from the schemas
// and are plain values; docs/messages.md shows how to use them.
class Packet : public IReference {
 public:
  static constexpr uint8_t kClientToServer = 1;
  static constexpr uint8_t kServerToClient = 2;
  static constexpr int32_t kNeverFiltered = -1;

  virtual const PacketClass& Class() const = 0;
  int32_t MessageId() const { return Class().Id; }
  uint8_t PacketType() const;

  // Replaces the whole content. Throws PacketParseError, and then holds what was read up to the fault.
  void MergeFrom(std::string_view bytes);
  void MergeFrom(std::span<const uint8_t> bytes);

  // Appends the encoding.
  void WriteTo(std::string& output) const;
  void WriteTo(std::vector<uint8_t>& output) const;
  std::string ToBytes() const;
  int32_t CalculateSize() const;

  // One line for the log, with secret fields masked and fields at their defaults left out.
  std::string ToJson() const;
  // The same, bounded for a message from outside: each text cut after `Text` bytes, each bytes field shown as its
  // size alone (it may hold a record that someone else wrote, such as a letter), and the whole cut after `Total`.
  struct JsonLimits {
    size_t Text;
    size_t Total;
  };
  std::string ToJson(const JsonLimits& limits) const;

  // A deep copy of a message whose class is not known. Where it is, copy the value.
  virtual Ref<Packet> Clone() const = 0;

  // Requests of one class with equal hash codes are repeats to the duplicate-send filter.
  virtual int32_t GetPacketHashCode() const { return kNeverFiltered; }
  // For how long after a request its repeats are held back.
  virtual float GetFilterSecond() const { return 20.0f; }
  // Whether a repeat goes out when that time has passed, instead of being dropped.
  virtual bool DelaySend() const { return false; }

  // Shows every field to the visitor, in the order of their numbers.
  virtual void VisitFields(FieldVisitor& visitor) const = 0;

 protected:
  // Reads fields up to the end of the input, into a message that is still empty.
  virtual void ReadFields(WireReader& input) = 0;
};

// `PbMailHead::Parser.ParseFrom(bytes)` decodes a record that travels in a bytes field.
template <class T>
struct MessageParser {
  template <class Bytes>
  T ParseFrom(const Bytes& bytes) const {
    T message;
    message.MergeFrom(bytes);
    return message;
  }
};

}  // namespace velmora::Msg

// The members that every generated class has.
#define VELMORA_PACKET(Name, id)                          \
 public:                                                  \
  using Fields = Name##Fields;                            \
  static constexpr int32_t kId = id;                      \
  static const PacketClass kClass;                        \
  static constexpr MessageParser<Name> Parser{};          \
                                                          \
  Name(Fields fields);                                    \
  const PacketClass& Class() const override;              \
  void Clear() override;                                  \
  Ref<Packet> Clone() const override;                     \
  void VisitFields(FieldVisitor& visitor) const override; \
  void ReadFields(WireReader& input) override

// Keeps the copying and destruction of strings, lists and records out of every file that uses the class.
#define VELMORA_PACKET_LIFETIME(Name) \
  Name();                             \
  Name(const Name&);                  \
  Name(Name&&) noexcept;              \
  Name& operator=(const Name&);       \
  Name& operator=(Name&&) noexcept;   \
  ~Name() override
