// This header is expensive: include it in .cpp files only. A record takes part through
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, Field, ...).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace velmora::Utility::Json {

template <class T>
std::string ToJson(const T& object) {
  return nlohmann::json(object).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An empty text gives a default T; a text that does not describe a T throws.
template <class T>
T ToObject(std::string_view json) {
  return json.empty() ? T() : nlohmann::json::parse(json).get<T>();
}

}  // namespace velmora::Utility::Json
