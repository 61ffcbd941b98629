// What the generator needs to know about a schema: C++ names, ids and our own options.
#pragma once

#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::protogen {

using Enum = google::protobuf::EnumDescriptor;
using Field = google::protobuf::FieldDescriptor;
using File = google::protobuf::FileDescriptor;
using Message = google::protobuf::Descriptor;

std::vector<const Message*> MessagesOf(const File& file);
// Those inside messages too.
std::vector<const Enum*> EnumsOf(const File& file);
// In the order of their numbers.
std::vector<const Field*> FieldsOf(const Message& message);

// "Session" for schemas/Session.proto.
std::string DomainName(const File& file);
// "velmora::Msg::Explore"
std::string NamespaceOf(const File& file);
// "UserId" for userId.
std::string PropertyName(const Field& field);
// Values share one scope in a schema, so some carry their enumeration's name as a prefix. C++ does without it.
std::string EnumeratorName(const google::protobuf::EnumValueDescriptor& value);
// The C++ type of the field, or of one element if it is a list.
std::string ElementType(const Field& field);

int32_t MessageId(const Message& message);
// Whether it holds strings, lists or records.
bool OwnsMemory(const Message& message);

bool IsSecret(const Field& field);

struct SendFilter {
  const Field* Key = nullptr;
  std::optional<float> Seconds;
  bool DelaySend = false;
};

std::optional<SendFilter> SendFilterOf(const Message& message);

// Throws std::runtime_error for what the generated code could not express.
void CheckSupported(const File& file);

}  // namespace velmora::protogen
