/*
 * Writes the C++ headers for the protobuf schemas: one per domain with its enums and message
 * structs, and one that forward-declares them all and maps each class to its id. The schema
 * helpers supply names, types and order, and the text is collected line by line in a Code object.
 * Enums come before messages, and messages keep the order of the schema, so that each type is
 * defined before a field uses it.
 */
#include "protogen/Writers.h"

namespace velmora::protogen {
namespace {

std::string MemberType(const Field& field) {
  // Lists are tested first, because a repeated message field also has a message type and would
  // otherwise become a single Nested.
  if (field.is_repeated()) return "std::vector<" + ElementType(field) + ">";
  if (field.message_type()) return "Nested<" + ElementType(field) + ">";
  return ElementType(field);
}

void WriteEnum(Code& code, const Enum& type) {
  code.Line("\nVELMORA_ENUM({},", type.name());
  for (int i = 0; i < type.value_count(); ++i) {
    const bool isLast = i + 1 == type.value_count();
    // The last enumerator closes the macro call. One is sure to exist, as protobuf rejects an enum
    // without values.
    code.Line("  {} = {}{}", EnumeratorName(*type.value(i)), type.value(i)->number(), isLast ? ");" : ",");
  }
}

// The fields are an aggregate of their own, so that a message can be built with designated initializers.
void WriteFields(Code& code, const Message& message) {
  code.Line("\nstruct {}Fields {{", message.name());
  // The empty braces give unset fields a zero or empty value. A repeated int32 field `ids` becomes
  // `std::vector<int32_t> Ids{};`.
  for (const Field* field : FieldsOf(message)) code.Line("  {} {}{{}};", MemberType(*field), PropertyName(*field));
  code.Line("}};");
}

// Enums declared inside a message are defined at namespace level with the others, and these
// aliases let them be reached through the message as well.
void WriteInnerEnums(Code& code, const Message& message) {
  if (message.enum_type_count() == 0) return;
  code.Line("  struct Types {{");
  for (int i = 0; i < message.enum_type_count(); ++i) {
    code.Line("    using {0} = {1}::{0};", message.enum_type(i)->name(), NamespaceOf(*message.file()));
  }
  code.Line("  }};");
}

void WriteFilterOverrides(Code& code, const SendFilter& filter) {
  // Folds the upper half of a 64-bit key into the lower, so that both count: 4294967298, which is
  // 2^32 + 2, gives 2 ^ 1 = 3. Without a key the hash is 0 for each packet of the class.
  const std::string hash =
      filter.Key ? fmt::format("static_cast<int32_t>({0} ^ ({0} >> 32))", PropertyName(*filter.Key)) : "0";
  code.Line("  int32_t GetPacketHashCode() const override {{ return {}; }}", hash);
  // The # keeps the decimal point of a whole number, since `2f` is not a valid literal.
  if (filter.Seconds) code.Line("  float GetFilterSecond() const override {{ return {:#}f; }}", *filter.Seconds);
  if (filter.DelaySend) code.Line("  bool DelaySend() const override {{ return true; }}");
}

void WriteClass(Code& code, const Message& message) {
  code.Line("struct {0} final : Packet, {0}Fields {{", message.name());
  code.Line("  VELMORA_PACKET({}, {});", message.name(), MessageId(message));
  if (OwnsMemory(message)) {
    code.Line("  VELMORA_PACKET_LIFETIME({});", message.name());
  } else {
    code.Line("  {}() = default;", message.name());
  }
  WriteInnerEnums(code, message);
  for (const Field* field : FieldsOf(message)) {
    // Only lists of messages get an Add method; lists of plain values do not.
    if (field->is_repeated() && field->message_type())
      code.Line("  {}& Add{}();", ElementType(*field), PropertyName(*field));
  }
  if (const auto filter = SendFilterOf(message)) WriteFilterOverrides(code, *filter);
  code.Line("}};");
}

}  // namespace

std::string WriteDomainHeader(const File& file) {
  Code code(file.name());
  code.Line("#pragma once\n");
  code.Line("#include \"base/Enum.h\"");
  code.Line("#include \"messages/Nested.h\"");
  code.Line("#include \"messages/Packet.h\"");
  for (int i = 0; i < file.dependency_count(); ++i) {
    const File& import = *file.dependency(i);
    // An import without messages, such as one that only declares options, adds no include.
    if (import.message_type_count() > 0) code.Line("#include \"messages/{}.h\"", DomainName(import));
  }

  code.Line("\nnamespace {} {{", NamespaceOf(file));
  for (const Enum* type : EnumsOf(file)) WriteEnum(code, *type);
  for (const Message* message : MessagesOf(file)) {
    WriteFields(code, *message);
    WriteClass(code, *message);
  }
  code.Line("\n}}  // namespace {}", NamespaceOf(file));
  return code.Text();
}

std::string WriteForwardHeader(std::span<const File* const> files) {
  Code code("the schemas");
  code.Line("#pragma once\n\n#include <cstdint>\n");
  code.Line("namespace velmora::Msg {{\nclass Packet;\n");
  code.Line("// A class's id, for code that has seen no more of it than this header.");
  code.Line("template <class Message>\nstruct IdOf;\n}}");
  for (const File* file : files) {
    code.Line("\nnamespace {} {{  // messages/{}.h", NamespaceOf(*file), DomainName(*file));
    // The underlying type must match the one in the enum's full definition, or the two
    // declarations conflict.
    for (const Enum* type : EnumsOf(*file)) code.Line("enum class {} : int32_t;", type->name());
    for (const Message* message : MessagesOf(*file)) code.Line("struct {};", message->name());
    code.Line("}}");
    // A second pass, after the namespace is closed: a template may only be specialized from a
    // namespace that encloses it. The structs named here were declared in the first pass.
    for (const Message* message : MessagesOf(*file)) {
      code.Line("template <> struct velmora::Msg::IdOf<{}::{}> {{ static constexpr int32_t kValue = {}; }};",
                NamespaceOf(*file), message->name(), MessageId(*message));
    }
  }
  return code.Text();
}

}  // namespace velmora::protogen
