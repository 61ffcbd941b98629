// The file that calls these includes <nlohmann/json.hpp> itself, which is too expensive for a header. A record takes
// part through NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, Field, ...).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace velmora::Utility::Json {

template <class T, class Document = nlohmann::json>
std::string ToJson(const T& object) {
  return Document(object).dump(-1, ' ', false, Document::error_handler_t::replace);
}

// An empty text gives a default T; a text that does not describe a T throws.
template <class T, class Document = nlohmann::json>
T ToObject(std::string_view json) {
  return json.empty() ? T() : Document::parse(json).template get<T>();
}

}  // namespace velmora::Utility::Json
