/*
 * Answers the code writers' questions about protobuf descriptors: what a file contains and in
 * which order, what things are called in C++, which id a message has and which custom options it
 * sets. Nothing is stored between calls, and the returned pointers lead into the descriptor pool,
 * which must outlive them. CheckSupported throws on schemas that break the rules the generated
 * code is built on, such as declaring a message before its use.
 */
#include "protogen/Schema.h"

#include <google/protobuf/descriptor.pb.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <stdexcept>

namespace velmora::protogen {
namespace {

// The plugin is built before the schemas, so the options of Options.proto reach it as unknown fields.
template <class Element>
const google::protobuf::UnknownField* FindOption(const Element& element, const std::string& name) {
  // Null when the pool does not know the option. The loop's condition then ends the search at
  // once, and the option counts as unset.
  const Field* option = element.file()->pool()->FindExtensionByName("Msg." + name);
  const auto& values = element.options().unknown_fields();
  for (int i = 0; option && i < values.field_count(); ++i) {
    if (values.field(i).number() == option->number()) return &values.field(i);
  }
  return nullptr;
}

template <class Element>
bool HasFlag(const Element& element, const std::string& name) {
  const auto* option = FindOption(element, name);
  // Booleans travel as varints, so an option written out as false is the same as one left out.
  return option && option->varint() != 0;
}

[[noreturn]] void Refuse(const Field& field, const std::string& reason) {
  throw std::runtime_error(field.full_name() + ": " + reason);
}

void CheckSupported(const Field& field) {
  // A proto3 `optional` field sits in a synthetic oneof, so the first test catches it too.
  if (field.containing_oneof() || field.is_map()) Refuse(field, "oneof, optional and map are not supported");
  if (field.is_repeated() && (field.type() == Field::TYPE_FLOAT || field.type() == Field::TYPE_DOUBLE ||
                              field.type() == Field::TYPE_BOOL || field.type() == Field::TYPE_ENUM)) {
    Refuse(field, "lists hold integers, strings, bytes or messages");
  }

  // This also rules out recursion, which is why parsing needs no depth limit.
  const Message* record = field.message_type();
  if (record && record->containing_type()) Refuse(field, "messages inside messages are not supported");
  // Within a file, a message may only use those with a lower index: the third may hold the first
  // and second, but not itself or the fourth. Imports cannot form a cycle, so no chain of messages
  // leads back to its start.
  if (record && record->file() == field.file() && record->index() >= field.containing_type()->index()) {
    Refuse(field, record->name() + " must be declared before it is used");
  }
}

}  // namespace

std::vector<const Message*> MessagesOf(const File& file) {
  std::vector<const Message*> messages;
  for (int i = 0; i < file.message_type_count(); ++i) messages.push_back(file.message_type(i));
  return messages;
}

std::vector<const Enum*> EnumsOf(const File& file) {
  std::vector<const Enum*> enums;
  for (int i = 0; i < file.enum_type_count(); ++i) enums.push_back(file.enum_type(i));
  // Enums nested in messages follow the file's own, so callers see one flat list.
  for (const Message* message : MessagesOf(file)) {
    for (int i = 0; i < message->enum_type_count(); ++i) enums.push_back(message->enum_type(i));
  }
  return enums;
}

std::vector<const Field*> FieldsOf(const Message& message) {
  std::vector<const Field*> fields;
  for (int i = 0; i < message.field_count(); ++i) fields.push_back(message.field(i));
  // Sorted by number, so moving a field within the schema changes nothing. The generated structs
  // take this order, and designated initializers must follow it.
  std::ranges::sort(fields, {}, &Field::number);
  return fields;
}

// Folders and extension are dropped: "game/Login.proto" becomes "Login".
std::string DomainName(const File& file) { return std::filesystem::path(file.name()).stem(); }

std::string NamespaceOf(const File& file) {
  std::string name = "velmora::";
  // A package "Msg.Login" becomes "velmora::Msg::Login".
  for (const char c : file.package()) name += c == '.' ? "::" : std::string(1, c);
  return name;
}

std::string PropertyName(const Field& field) {
  std::string name = field.name();
  name[0] = static_cast<char>(std::toupper(name[0]));
  return name;
}

std::string EnumeratorName(const google::protobuf::EnumValueDescriptor& value) {
  // The enum's own name is cut from its values, so Color_Red in Color becomes Red. A value without
  // that prefix keeps its whole name.
  const std::string prefix = value.type()->name() + "_";
  return value.name().substr(value.name().starts_with(prefix) ? prefix.size() : 0);
}

std::string ElementType(const Field& field) {
  switch (field.type()) {
    case Field::TYPE_INT32:
    case Field::TYPE_INT64:
    // Protobuf's names for these types lack only the suffix: int32 becomes int32_t.
    case Field::TYPE_UINT32: return std::string(field.type_name()) + "_t";
    case Field::TYPE_BOOL:
    case Field::TYPE_FLOAT:
    case Field::TYPE_DOUBLE: return field.type_name();
    case Field::TYPE_STRING:
    case Field::TYPE_BYTES: return "std::string";
    case Field::TYPE_ENUM: return field.enum_type()->name();
    case Field::TYPE_MESSAGE: return field.message_type()->name();
    // Types not listed above, such as sint32 or fixed64, stop the generator here.
    default: Refuse(field, std::string(field.type_name()) + " is not supported");
  }
}

int32_t MessageId(const Message& message) {
  const std::string& name = message.full_name();
  // The CRC-32 of the full name, package included, so renaming or moving a message changes its id
  // while editing its fields does not. The cast can make it negative.
  return static_cast<int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

bool OwnsMemory(const Message& message) {
  return std::ranges::any_of(FieldsOf(message), [](const Field* field) {
    // CPPTYPE_STRING covers both string and bytes fields.
    return field->is_repeated() || field->message_type() || field->cpp_type() == Field::CPPTYPE_STRING;
  });
}

bool IsSecret(const Field& field) { return HasFlag(field, "secret"); }

std::optional<SendFilter> SendFilterOf(const Message& message) {
  // Without "filtered", the other filter options have no effect.
  if (!HasFlag(message, "filtered")) return std::nullopt;

  SendFilter filter;
  filter.DelaySend = HasFlag(message, "delaySend");
  if (const auto* seconds = FindOption(message, "filterSeconds")) {
    // A float option is sent as fixed32 with its IEEE bits, so they are reinterpreted, not
    // converted: 0x3F800000 is 1.0.
    filter.Seconds = std::bit_cast<float>(seconds->fixed32());
  }
  for (const Field* field : FieldsOf(message)) {
    // If several fields are marked, the one with the highest number becomes the key.
    if (HasFlag(*field, "filterKey")) filter.Key = field;
  }
  return filter;
}

void CheckSupported(const File& file) {
  for (const Message* message : MessagesOf(file)) {
    for (const Field* field : FieldsOf(*message)) CheckSupported(*field);
  }
}

}  // namespace velmora::protogen
