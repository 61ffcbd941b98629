/*
 * Builds libprotobuf messages at run time from embedded descriptors and uses them to turn text
 * into the client's own packets. ParsePacketText finds the class by name, lets TextFormat fill a
 * dynamic message, and carries the result over as wire bytes, a form that both kinds share.
 */
#include "reflect/DynamicSchemas.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include "base/Exception.h"
#include "messages/PBTypeDB.h"

namespace velmora::reflect {
namespace {

namespace pb = google::protobuf;
using namespace std::string_view_literals;

constexpr std::string_view kDescriptors[] = {
#include "messages/Descriptors.inc"
};

struct Schemas {
  Schemas() {
    // BuildFile finds imports only among files already in the pool, so this relies on kDescriptors
    // listing them first.
    for (const std::string_view bytes : kDescriptors) {
      pb::FileDescriptorProto file;
      file.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
      Pool.BuildFile(file);
    }
  }

  // Declared before Factory and so destroyed after it; the factory's messages use the pool's
  // descriptors.
  pb::DescriptorPool Pool;
  pb::DynamicMessageFactory Factory;
};

struct FirstError : pb::io::ErrorCollector {
  void AddError(int, int, const std::string& message) override {
    if (Text.empty()) Text = message;
  }

  std::string Text;
};

const Msg::PacketClass& ClassNamed(std::string_view fullName) {
  for (const Msg::PacketClass* messageClass : PBTypeDB::Types()) {
    if (messageClass->FullName == fullName) return *messageClass;
  }
  throw ClientCoreException("There is no message class '" + std::string(fullName) + "'.");
}

}  // namespace

std::unique_ptr<pb::Message> NewDynamicMessage(const Msg::PacketClass& messageClass) {
  // Static, because a dynamic message must not outlive its factory.
  static Schemas schemas;
  const pb::Descriptor* descriptor = schemas.Pool.FindMessageTypeByName(std::string(messageClass.FullName));
  return std::unique_ptr<pb::Message>(schemas.Factory.GetPrototype(descriptor)->New());
}

Ref<Msg::Packet> ParsePacketText(std::string_view text) {
  // Without a space, find gives npos and the whole text is the name, which yields a packet with no
  // fields set.
  const std::string_view name = text.substr(0, text.find(' '));
  const Msg::PacketClass& messageClass = ClassNamed(name);
  const auto dynamic = NewDynamicMessage(messageClass);

  FirstError error;
  pb::TextFormat::Parser parser;
  parser.RecordErrorsTo(&error);
  if (!parser.ParseFromString(std::string(text.substr(name.size())), dynamic.get()))
    throw ClientCoreException(error.Text);

  Ref<Msg::Packet> packet = messageClass.Create();
  packet->MergeFrom(dynamic->SerializeAsString());
  return packet;
}

}  // namespace velmora::reflect
