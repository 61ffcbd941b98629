/*
 * Encodes messages to the Protocol Buffers wire format and replaces their content from it. Writing
 * runs VisitFields with an Encoder, which passes each value to a protozero writer that appends to
 * the caller's string. Reading clears the message and lets ReadFields pull the fields from a
 * WireReader. The other overloads, and the size, are built on these two paths.
 */
#include "messages/Packet.h"

#include <protozero/pbf_writer.hpp>

#include "base/Exception.h"
#include "messages/FieldVisitor.h"
#include "messages/WireReader.h"

namespace velmora::Msg {
namespace {

class Encoder final : public FieldVisitor {
 public:
  explicit Encoder(std::string& output) : m_Writer(output) {}

 private:
  void OnInteger(const FieldInfo& field, int64_t value) override {
    // Integers, bools and enumerations in a list wait here until EndList writes them under one
    // tag: 1 and 300 become the three-byte payload 01 AC 02.
    if (m_InList) {
      m_Packed.push_back(value);
    } else {
      // A negative int32_t arrives sign-extended to 64 bits, so -1 takes ten bytes.
      m_Writer.add_int64(field.Number, value);
    }
  }

  void OnBool(const FieldInfo& field, bool value) override { OnInteger(field, value); }
  void OnEnum(const FieldInfo& field, int32_t value, std::string_view) override { OnInteger(field, value); }
  void OnFloat(const FieldInfo& field, float value) override { m_Writer.add_float(field.Number, value); }
  void OnDouble(const FieldInfo& field, double value) override { m_Writer.add_double(field.Number, value); }

  void OnString(const FieldInfo& field, std::string_view value) override {
    m_Writer.add_bytes(field.Number, value.data(), value.size());
  }

  // Not a nested pbf_writer, which would drop a record that is present but empty.
  void OnRecord(const FieldInfo& field, const Packet& record) override { OnString(field, record.ToBytes()); }

  void BeginList(const FieldInfo&) override { m_InList = true; }

  void EndList(const FieldInfo& field) override {
    // Strings, records and reals in a list have been written one by one by now and leave m_Packed
    // empty, and protozero writes nothing for an empty range.
    m_Writer.add_packed_int64(field.Number, m_Packed.begin(), m_Packed.end());
    m_Packed.clear();
    m_InList = false;
  }

  protozero::pbf_writer m_Writer;
  std::vector<int64_t> m_Packed;
  bool m_InList = false;
};

}  // namespace

void ThrowAbsentRecord(const PacketClass& recordClass) {
  throw ClientCoreException("The message carries no " + std::string(recordClass.Name()) + ".");
}

// The direction follows from the class name after its last dot: "Msg.Explore.NsTrade" gives
// "NsTrade", so kServerToClient. Nested records get that value too, unless their name starts with
// "Nc".
uint8_t Packet::PacketType() const { return Class().Name().starts_with("Nc") ? kClientToServer : kServerToClient; }

void Packet::MergeFrom(std::string_view bytes) {
  // ReadFields expects an empty message. The bytes must not lie in this message's own fields,
  // since they are read after the clearing.
  Clear();
  WireReader input(bytes);
  ReadFields(input);
}

void Packet::MergeFrom(std::span<const uint8_t> bytes) {
  MergeFrom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Packet::WriteTo(std::string& output) const {
  Encoder encoder(output);
  VisitFields(encoder);
}

void Packet::WriteTo(std::vector<uint8_t>& output) const {
  // The protozero writer appends to a std::string, so the bytes are built there first and then
  // copied behind what the vector holds.
  const std::string bytes = ToBytes();
  output.insert(output.end(), bytes.begin(), bytes.end());
}

std::string Packet::ToBytes() const {
  std::string bytes;
  WriteTo(bytes);
  return bytes;
}

// Costs a full encoding, so a caller that needs the bytes as well does better to take the size of
// ToBytes.
int32_t Packet::CalculateSize() const { return static_cast<int32_t>(ToBytes().size()); }

}  // namespace velmora::Msg
