// For the generated sources only: the parts of a message class that do not depend on its fields.
#pragma once

#include "messages/FieldVisitor.h"
#include "messages/Packet.h"
#include "messages/WireReader.h"

// constinit makes the build fail unless the class record is set up at compile time, so it can be
// read before any dynamic initializer has run. Clear and Clone rely on the constructors and
// assignment, so a new field needs no change in them.
#define VELMORA_DEFINE_PACKET(Name, fullName)                                                \
  constinit const PacketClass Name::kClass{fullName, kId, &typeid(Name),                     \
                                           []() -> Ref<Packet> { return MakeRef<Name>(); }}; \
  Name::Name(Fields fields) : Fields(std::move(fields)) {}                                   \
  const PacketClass& Name::Class() const { return kClass; }                                  \
  void Name::Clear() { *this = Name(); }                                                     \
  Ref<Packet> Name::Clone() const { return MakeRef<Name>(*this); }

// Nested destroys and copies its record here, so the record types must be complete in the source
// that uses this.
#define VELMORA_DEFINE_PACKET_LIFETIME(Name)        \
  Name::Name() = default;                           \
  Name::Name(const Name&) = default;                \
  Name::Name(Name&&) noexcept = default;            \
  Name& Name::operator=(const Name&) = default;     \
  Name& Name::operator=(Name&&) noexcept = default; \
  Name::~Name() = default;
