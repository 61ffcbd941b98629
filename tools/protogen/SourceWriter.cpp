/*
 * Builds the C++ text of a schema's classes, of the registry of message classes and of the
 * embedded descriptors. The writers for one class walk FieldsOf, so its parser and its visitor
 * list the fields in the same order. All text goes through Code::Line, whose fmt patterns need
 * each literal brace doubled. Problems surface as exceptions, such as the one for two messages
 * that share an id.
 */
#include <google/protobuf/descriptor.pb.h>

#include <map>
#include <set>
#include <stdexcept>

#include "protogen/Writers.h"

namespace velmora::protogen {
namespace {

// Strings, bytes and records carry a length before their content; bytes has CPPTYPE_STRING too.
const char* WireTypeOf(const Field& field) {
  switch (field.cpp_type()) {
    case Field::CPPTYPE_FLOAT: return "kFixed32";
    case Field::CPPTYPE_DOUBLE: return "kFixed64";
    case Field::CPPTYPE_STRING:
    case Field::CPPTYPE_MESSAGE: return "kDelimited";
    default: return "kVarint";
  }
}

void WriteCase(Code& code, const Field& field, const char* wireType, const std::string& call) {
  code.Line("      case WireReader::Tag({}, WireReader::{}): input.{}; break;", field.number(), wireType, call);
}

// A repeated int32 numbered 4 gets two cases, kDelimited with AppendPacked and kVarint with one
// Read per element, because a parser must accept both encodings whatever the schema declares.
void WriteCases(Code& code, const Field& field) {
  const std::string member = PropertyName(field);
  if (field.is_repeated() && field.message_type()) {
    // Here tag is the variable that the generated switch declares.
    WriteCase(code, field, "kDelimited", fmt::format("AppendRecord({}, tag)", member));
    return;
  }
  if (field.is_packable()) WriteCase(code, field, "kDelimited", fmt::format("AppendPacked({})", member));

  const char* read = field.type() == Field::TYPE_BYTES ? "ReadBytes" : "Read";
  WriteCase(code, field, WireTypeOf(field),
            fmt::format("{}({}{})", read, member, field.is_repeated() ? ".emplace_back()" : ""));
}

void WriteReadFields(Code& code, const Message& message) {
  code.Line("void {}::ReadFields(WireReader& input) {{", message.name());
  code.Line("  while (!input.AtEnd()) {{");
  code.Line("    switch (const uint32_t tag = input.ReadTag()) {{");
  for (const Field* field : FieldsOf(message)) WriteCases(code, *field);
  // The case labels combine number and wire type, so a known number with an unexpected wire type
  // is skipped just like an unknown field.
  code.Line("      default: input.Skip(tag);");
  code.Line("    }}\n  }}\n}}");
}

void WriteVisitFields(Code& code, const Message& message) {
  code.Line("void {}::VisitFields([[maybe_unused]] FieldVisitor& visitor) const {{", message.name());
  for (const Field* field : FieldsOf(message)) {
    // Secrecy wins: a secret bytes field is marked kSecret, not kBinary.
    const char* flags = IsSecret(*field) ? "kSecret" : field->type() == Field::TYPE_BYTES ? "kBinary" : "kNone";
    code.Line("  visitor.Visit({{{}, \"{}\", FieldInfo::{}}}, {});", field->number(), field->name(), flags,
              PropertyName(*field));
  }
  code.Line("}}");
}

void WriteClass(Code& code, const Message& message) {
  code.Line("\nVELMORA_DEFINE_PACKET({}, \"{}\")", message.name(), message.full_name());
  if (OwnsMemory(message)) code.Line("VELMORA_DEFINE_PACKET_LIFETIME({})", message.name());
  for (const Field* field : FieldsOf(message)) {
    if (!field->is_repeated() || !field->message_type()) continue;
    code.Line("{0}& {1}::Add{2}() {{ return {2}.emplace_back(); }}", ElementType(*field), message.name(),
              PropertyName(*field));
  }
  WriteReadFields(code, message);
  WriteVisitFields(code, message);
}

std::map<int32_t, const Message*> MessagesById(std::span<const File* const> files) {
  std::map<int32_t, const Message*> messages;
  for (const File* file : files) {
    for (const Message* message : MessagesOf(*file)) {
      // When the id is taken, emplace changes nothing and entry points at the earlier message.
      const auto [entry, isNew] = messages.emplace(MessageId(*message), message);
      if (isNew) continue;
      throw std::runtime_error(
          fmt::format("{0} collide with {1}!!!!!!!!!!!", message->full_name(), entry->second->full_name()));
    }
  }
  return messages;
}

// Imports go first by recursion, since a descriptor pool can build a file only after those it
// depends on. The set keeps a shared import from being written twice.
void WriteDescriptor(Code& code, const File& file, std::set<const File*>& written) {
  if (!written.insert(&file).second) return;
  for (int i = 0; i < file.dependency_count(); ++i) WriteDescriptor(code, *file.dependency(i), written);

  google::protobuf::FileDescriptorProto descriptor;
  file.CopyTo(&descriptor);
  std::string escaped;
  // Every byte is escaped, so a short escape such as \12 is never followed by a digit that would
  // extend it. The unsigned type keeps bytes above 127 from printing as negative numbers.
  for (const uint8_t byte : descriptor.SerializeAsString()) escaped += fmt::format("\\{:o}", byte);
  code.Line("\"{}\"sv,", escaped);
}

}  // namespace

std::string WriteDomainSource(const File& file) {
  Code code(file.name());
  code.Line("#include \"messages/{}.h\"\n", DomainName(file));
  code.Line("#include \"messages/GeneratedCode.h\"\n");
  code.Line("namespace {} {{", NamespaceOf(file));
  for (const Message* message : MessagesOf(file)) WriteClass(code, *message);
  code.Line("\n}}  // namespace {}", NamespaceOf(file));
  return code.Text();
}

std::string WriteRegistry(std::span<const File* const> files) {
  Code code("the schemas");
  code.Line("#include \"messages/PBTypeDB.h\"");
  for (const File* file : files) code.Line("#include \"messages/{}.h\"", DomainName(*file));

  code.Line("\nstd::span<const velmora::Msg::PacketClass* const> velmora::PBTypeDB::Types() {{");
  code.Line("  static constexpr const Msg::PacketClass* kTypes[] = {{");
  // The map lists the classes by ascending id, whatever the order of the files.
  for (const auto& [id, message] : MessagesById(files)) {
    code.Line("      &{}::{}::kClass,", NamespaceOf(*message->file()), message->name());
  }
  code.Line("  }};\n  return kTypes;\n}}");
  return code.Text();
}

std::string WriteDescriptors(std::span<const File* const> files) {
  Code code("the schemas");
  std::set<const File*> written;
  for (const File* file : files) WriteDescriptor(code, *file, written);
  return code.Text();
}

}  // namespace velmora::protogen
