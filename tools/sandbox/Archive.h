#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Strings.h"
#include "messages/Packet.h"

// Names the members of a struct that outlive the process. They may be numbers, enumerations, strings, messages, structs
// with this macro, and vectors, sets and maps of those. A member that the file lacks keeps its initial value.
#define VELMORA_SAVED(...) \
  void Describe(::velmora::sandbox::Archive& archive) { archive.Fields(#__VA_ARGS__, __VA_ARGS__); }

namespace velmora::sandbox {

// One place in the save file, either being read or being written.
class Archive {
 public:
  enum class Mode { Load, Save };

  Archive(nlohmann::json& node, Mode mode) : m_Node(node), m_Mode(mode) {}

  // `names` are separated by commas.
  template <class... T>
  void Fields(std::string_view names, T&... values) {
    const std::vector<std::string_view> keys = SplitViews(names, ',');
    size_t next = 0;
    (Field(Trim(keys[next++]), values), ...);
  }

  template <class T>
  void Field(std::string_view key, T& value) {
    if (!IsLoading() || Has(key)) Member(key).Transfer(value);
  }

  bool IsLoading() const { return m_Mode == Mode::Load; }

  template <class T>
  void Transfer(T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = static_cast<T>(Integer(static_cast<int64_t>(value)));
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(Real(value));
    } else if constexpr (std::is_base_of_v<Msg::Packet, T>) {
      Message(value);
    } else {
      value.Describe(*this);
    }
  }

  void Transfer(std::string& text);

  template <class T>
  void Transfer(std::vector<T>& list) {
    list.resize(Length(list.size()));
    for (size_t i = 0; i < list.size(); ++i) Element(i).Transfer(list[i]);
  }

  template <class T>
  void Transfer(std::set<T>& set) {
    std::vector<T> list(set.begin(), set.end());
    Transfer(list);
    if (IsLoading()) set = {list.begin(), list.end()};
  }

  template <class Key, class Value>
  void Transfer(std::map<Key, Value>& map) {
    std::vector<Key> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    Member("keys").Transfer(keys);
    if (IsLoading()) map.clear();
    for (size_t i = 0; i < keys.size(); ++i) Member("values").Element(i).Transfer(map[keys[i]]);
  }

  // The members of this node, each as the text of a save file of its own.
  void TransferSections(std::map<std::string, std::string>& sections);

 private:
  bool Has(std::string_view key) const;
  Archive Member(std::string_view key);
  Archive Element(size_t index);

  // These store their argument or read the node, and return what now holds.
  int64_t Integer(int64_t value);
  double Real(double value);
  size_t Length(size_t length);
  void Message(Msg::Packet& message);

  nlohmann::json& m_Node;
  Mode m_Mode;
};

// The text of a save file, and back. Loading throws if the text does not fit the object.
std::string SaveToText(const std::function<void(Archive&)>& describe);
void LoadFromText(std::string_view text, const std::function<void(Archive&)>& describe);

}  // namespace velmora::sandbox
