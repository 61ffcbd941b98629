#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Enum.h"
#include "base/OrderedMap.h"
#include "dungeon/RunObject.h"

// Reads or writes the members under their own names.
#define PVE_VISIT(archive, ...) archive.Fields(#__VA_ARGS__, __VA_ARGS__)

// The saved members of a plain record.
#define PVE_FIELDS(...)                                                        \
  void Fields(Archive& archive) { archive.Fields(#__VA_ARGS__, __VA_ARGS__); } \
  static_assert(true)

// The members that a RunObject saves on top of those of its base class.
#define PVE_SAVED(Base, ...)                   \
  void Fields(Archive& archive) override {     \
    Base::Fields(archive);                     \
    archive.Fields(#__VA_ARGS__, __VA_ARGS__); \
  }                                            \
  static_assert(true)

namespace velmora::pve {

// What stands around a class's name in a "$type" member, and the names of the collections and plain values.
constexpr std::string_view kTypePrefix = "VelmoraPveCore.";
constexpr std::string_view kTypeSuffix = ", VelmoraPveCore";
constexpr std::string_view kListTypeName = "Velmora.Collections.List";
constexpr std::string_view kDictionaryTypeName = "Velmora.Collections.Dictionary";
constexpr std::string_view kCollectionSuffix = ", VelmoraBase";

// "VelmoraPveCore.HeroEntity, VelmoraPveCore" for the class that the registry knows as "HeroEntity".
std::string FullTypeName(std::string_view className);

// A dictionary keyed by the names of an enumeration's values, which keeps its entries in the order they came.
template <NamedEnum E, class T>
struct EnumDictionary {
  std::vector<std::pair<E, T>> entries;
};

// A text that is not a saved run.
class SaveFormatError : public ClientCoreException {
 public:
  using ClientCoreException::ClientCoreException;
};

// Walks saved members in one direction or the other, so that a class lists them only once. A member that the text
// lacks keeps the value it has.
class Archive {
 public:
  virtual ~Archive() = default;

  // `names` is the list of the arguments as written: "m_Count, m_Rate".
  template <class... T>
  void Fields(std::string_view names, T&... values) {
    (Field(TakeName(names), values), ...);
  }

  template <class T>
  void Field(std::string_view name, T& value) {
    if constexpr (requires { value.Get(); }) {
      // A member that leads back up the path is left out, so that every object is written out whole.
      if (value && IsBeingWritten(*value)) return;
    }
    if (!EnterMember(name)) return;
    Visit(value);
    Leave();
  }

  // How a member of type T is named in "$type".
  template <class T>
  static std::string TypeNameOf() {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
      if constexpr (std::is_enum_v<T>) return FullTypeName(ShortTypeName(typeid(T)));
      return "Int32";
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return "Int64";
    } else if constexpr (std::is_same_v<T, bool>) {
      return "Boolean";
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "String";
    } else if constexpr (requires(T ref) { ref.Get(); }) {
      return FullTypeName(ShortTypeName(typeid(std::remove_pointer_t<decltype(std::declval<T>().Get())>)));
    } else if constexpr (requires {
                           typename T::value_type;
                           std::declval<T>().has_value();
                         }) {
      return TypeNameOf<typename T::value_type>();
    } else if constexpr (requires {
                           typename T::value_type;
                           typename T::mapped_type;
                         }) {
      return std::string(kDictionaryTypeName) + "[[" + TypeNameOf<typename T::key_type>() + "],[" +
             TypeNameOf<typename T::mapped_type>() + "]]" + std::string(kCollectionSuffix);
    } else if constexpr (requires { typename T::value_type; }) {
      return std::string(kListTypeName) + "[[" + TypeNameOf<typename T::value_type>() + "]]" +
             std::string(kCollectionSuffix);
    } else {
      return FullTypeName(ShortTypeName(typeid(T)));
    }
  }

  bool Reading() const { return IsReading(); }

  // A number read back that no run reaches comes from a spoiled file. Whoever mends it counts it here, and the reader
  // says once how many it met.
  void CountSpoiled(int64_t count = 1) { m_Spoiled += count; }
  int64_t Spoiled() const { return m_Spoiled; }
  // Brings a number read back within what a run gives.
  void KeepWithin(int& value, int least, int most) {
    if (!IsReading() || (value >= least && value <= most)) return;
    value = std::clamp(value, least, most);
    CountSpoiled();
  }

  // Whether the member being read was written as a list. Older files wrote some dictionaries that way.
  bool ReadsList(std::string_view name) {
    if (!IsReading() || !EnterMember(name)) return false;
    const bool isList = HoldsEntryList();
    Leave();
    return isList;
  }

  template <class T>
  void Root(T& record) {
    Visit(record);
  }

  template <class VisitMembers>
  void Object(std::string_view type, VisitMembers visitMembers) {
    BeginObject(type);
    visitMembers();
    EndObject();
  }

 protected:
  virtual bool IsReading() const = 0;
  virtual bool EnterMember(std::string_view name) = 0;
  virtual void EnterItem(size_t index) = 0;
  virtual void Leave() = 0;
  virtual void BeginObject(std::string_view type) = 0;
  virtual void EndObject() = 0;
  // These three are told what there is to write, and answer what there is to read.
  virtual size_t BeginItems(size_t count) = 0;
  virtual std::vector<std::string> Keys(std::vector<std::string> keys) = 0;
  virtual bool IsNull(bool isNull) = 0;
  virtual void EndItems() = 0;
  virtual bool IsBeingWritten(const RunObject&) const { return false; }
  // Whether the value here holds a list's values. Older files wrote the bonuses bought as a list of entries.
  virtual bool HoldsEntryList() const { return false; }

  virtual void Visit(int64_t& value) = 0;
  virtual void Visit(bool& value) = 0;
  virtual void Visit(std::string& value) = 0;
  virtual void VisitObject(Ref<RunObject>& object) = 0;

 private:
  int64_t m_Spoiled = 0;

  struct Entry {
    std::string Key;
    int Value = 0;
    PVE_FIELDS(Key, Value);
  };

  static std::string_view TakeName(std::string_view& names);

  static int ParseKey(const std::string& text);

  void Visit(int& value);
  void VisitEntryList(OrderedMap<std::string, int>& map);

  // The members keep their order.
  template <class T>
  void Visit(OrderedMap<std::string, T>& map) {
    if constexpr (std::is_same_v<T, int>) {
      if (HoldsEntryList()) return VisitEntryList(map);
    }
    VisitByKey<T>(map);
  }

  template <class T>
  requires requires(T record, Archive& archive) { record.Fields(archive); }
  void Visit(T& record) {
    static const std::string kName = TypeNameOf<T>();
    Object(kName, [&] { record.Fields(*this); });
  }

  template <class T>
  requires std::is_enum_v<T>
  void Visit(T& value) {
    int number = static_cast<int>(value);
    Visit(number);
    value = static_cast<T>(number);
  }

  template <class T>
  void Visit(std::optional<T>& value) {
    if (IsNull(!value)) return value.reset();
    if (!value) value.emplace();
    Visit(*value);
  }

  template <class T>
  void Visit(Ref<T>& ref) {
    if (IsNull(!ref)) {
      if (ref) throw SaveFormatError("A member that always has a value is null.");
      return;
    }
    Ref<RunObject> object = ref;
    VisitObject(object);
    if (!IsReading()) return;
    ref = object.template As<T>();
    if (!ref) throw SaveFormatError(object->ClassName() + " does not fit its member.");
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    static const std::string kName = TypeNameOf<std::vector<T>>();
    BeginObject(kName);
    if constexpr (requires { list.front().Get(); }) {
      if (!IsReading()) std::erase_if(list, [&](const T& item) { return item && IsBeingWritten(*item); });
    }
    list.resize(BeginItems(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
      EnterItem(i);
      Visit(list[i]);
      if constexpr (requires { list[i].Get(); }) {
        if (!list[i]) throw SaveFormatError("A list holds null.");
      }
      Leave();
    }
    EndItems();
    EndObject();
  }

  template <class T>
  void Visit(std::map<std::string, T>& map) {
    VisitByKey<T>(map);
  }

  // Both kinds of map are saved alike: one member for each key, under the type name of a plain map.
  template <class T, class Map>
  void VisitByKey(Map& map) {
    static const std::string kName = TypeNameOf<std::map<std::string, T>>();
    BeginObject(kName);
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    for (const std::string& key : Keys(std::move(keys))) Field(key, map[key]);
    EndObject();
  }

  template <NamedEnum E, class T>
  void Visit(EnumDictionary<E, T>& dictionary) {
    static const std::string kName = std::string(kDictionaryTypeName) + "[[" + TypeNameOf<E>() + "],[" +
                                     TypeNameOf<T>() + "]]" + std::string(kCollectionSuffix);
    BeginObject(kName);
    std::vector<std::string> keys;
    for (const auto& entry : dictionary.entries) keys.push_back(KeyText(entry.first));
    keys = Keys(std::move(keys));
    if (IsReading()) {
      dictionary.entries.clear();
      for (const std::string& key : keys) dictionary.entries.emplace_back(ParseKey<E>(key), T{});
    }
    for (size_t i = 0; i < keys.size(); ++i) Field(keys[i], dictionary.entries[i].second);
    EndObject();
  }

  template <class E, class T>
  requires std::is_enum_v<E>
  void Visit(std::map<E, T>& map) {
    static const std::string kName = TypeNameOf<std::map<E, T>>();
    BeginObject(kName);
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(KeyText(entry.first));
    for (const std::string& key : Keys(std::move(keys))) Field(key, map[ParseKey<E>(key)]);
    EndObject();
  }

  // A value of an enumeration is a key by its name where it has one, and otherwise by its number.
  template <class E>
  static std::string KeyText(E value) {
    if constexpr (NamedEnum<E>) return EnumName(value);
    return std::to_string(EnumValue(value));
  }

  template <class E>
  requires std::is_enum_v<E>
  static E ParseKey(const std::string& text) {
    if constexpr (NamedEnum<E>) {
      if (const auto value = ParseEnum<E>(text)) return *value;
    }
    return static_cast<E>(ParseKey(text));
  }

  template <class T>
  void Visit(std::map<int, T>& map) {
    static const std::string kName = TypeNameOf<std::map<int, T>>();
    BeginObject(kName);
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(std::to_string(entry.first));
    for (const std::string& key : Keys(std::move(keys))) Field(key, map[ParseKey(key)]);
    EndObject();
  }
};

}  // namespace velmora::pve
