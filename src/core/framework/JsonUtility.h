// The file that calls these includes <nlohmann/json.hpp> itself, which is too expensive for a header. A record takes
// part through NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, Field, ...).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "core/framework/ConverterUtility.h"

namespace velmora {

// Turns documents into text and back. The base component installs `JsonHelper` at start.
class IJsonHelper {
 public:
  virtual ~IJsonHelper() = default;

  virtual std::string ToJson(const nlohmann::json& document) const = 0;
  // Throws for a text that is not JSON.
  virtual nlohmann::json ToObject(std::string_view json) const = 0;
};

// Compact text; what is not UTF-8 is replaced rather than refused.
class JsonHelper final : public IJsonHelper {
 public:
  std::string ToJson(const nlohmann::json& document) const override;
  nlohmann::json ToObject(std::string_view json) const override;
};

}  // namespace velmora

// Throws "JSON helper is invalid." while no helper is installed.
namespace velmora::Utility::Json {

void SetJsonHelper(std::unique_ptr<IJsonHelper> helper);
const IJsonHelper& Helper();
// The same, but through a document type, so that a template's call waits for the caller's full definition of it.
template <class Document>
const IJsonHelper& HelperFor() {
  return Helper();
}

template <class T, class Document = nlohmann::json>
std::string ToJson(const T& object) {
  return Helper().ToJson(Document(object));
}

template <class T, class Document = nlohmann::json>
Bytes ToJsonData(const T& object) {
  return Converter::GetBytes(ToJson<T, Document>(object));
}

// An empty text gives a default T; a text that does not describe a T throws.
template <class T, class Document = nlohmann::json>
T ToObject(std::string_view json) {
  if (json.empty()) return T();
  const Document document = HelperFor<Document>().ToObject(json);
  return document.template get<T>();
}

template <class T, class Document = nlohmann::json>
T ToObject(ByteView jsonData) {
  return ToObject<T, Document>(std::string_view(reinterpret_cast<const char*>(jsonData.data()), jsonData.size()));
}

}  // namespace velmora::Utility::Json
