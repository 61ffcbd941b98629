// The protoc plugin that turns the schemas into message classes. It expects all of them in one run.
#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>

#include "protogen/Writers.h"

namespace velmora::protogen {
namespace {

using google::protobuf::compiler::GeneratorContext;

// The caller owns the stream that Open returns. The temporary CodedOutputStream ends with its
// statement and hands unused buffer space back before the stream itself closes.
void Emit(GeneratorContext& context, const std::string& name, const std::string& text) {
  const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(context.Open(name));
  google::protobuf::io::CodedOutputStream(stream.get()).WriteString(text);
}

class Generator final : public google::protobuf::compiler::CodeGenerator {
 public:
  // Failures leave as exceptions, so the result is always true and the error string stays unused;
  // GenerateAll turns them into protoc's error text.
  bool Generate(const File* file, const std::string&, GeneratorContext* context, std::string*) const override {
    CheckSupported(*file);
    Emit(*context, DomainName(*file) + ".h", WriteDomainHeader(*file));
    Emit(*context, DomainName(*file) + ".cpp", WriteDomainSource(*file));
    return true;
  }

  // Overridden because the last three files need all schemas at once: ids must be unique across
  // files, and a shared import is embedded once.
  bool GenerateAll(const std::vector<const File*>& files, const std::string& parameter, GeneratorContext* context,
                   std::string* error) const override {
    try {
      for (const File* file : files) Generate(file, parameter, context, error);
      Emit(*context, "Forward.h", WriteForwardHeader(files));
      Emit(*context, "Registry.cpp", WriteRegistry(files));
      Emit(*context, "Descriptors.inc", WriteDescriptors(files));
      return true;
    } catch (const std::exception& failure) {
      *error = failure.what();
      return false;
    }
  }
};

}  // namespace
}  // namespace velmora::protogen

// PluginMain reads protoc's request from standard input and answers on standard output.
int main(int argc, char* argv[]) {
  const velmora::protogen::Generator generator;
  return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
