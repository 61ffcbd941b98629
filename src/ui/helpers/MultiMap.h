/*
 * Groups values under sorted keys, each key holding a vector in the order of adding. Add creates
 * the list and removing the last value erases the key, so no key has an empty list. GetOne and
 * Count rely on that.
 */
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "base/Exception.h"

namespace velmora {

// Lists of values, sorted by key. A key goes with its last value.
template <class Key, class Value>
class MultiMap {
 public:
  using Dictionary = std::map<Key, std::vector<Value>>;

  void Add(const Key& key, Value value) { m_Lists[key].push_back(std::move(value)); }
  bool Remove(const Key& key) { return m_Lists.erase(key) > 0; }
  // The first that is equal.
  bool Remove(const Key& key, const Value& value) {
    // Without this check, operator[] would insert an empty list for an absent key, and erase would
    // get the end iterator for an absent value.
    if (!Contains(key, value)) return false;
    auto& values = m_Lists[key];
    values.erase(std::ranges::find(values, value));
    if (values.empty()) m_Lists.erase(key);
    return true;
  }
  void Clear() { m_Lists.clear(); }

  // Of keys.
  int Count() const { return static_cast<int>(m_Lists.size()); }
  bool ContainsKey(const Key& key) const { return m_Lists.contains(key); }
  bool Contains(const Key& key, const Value& value) const {
    return ContainsKey(key) && std::ranges::count(m_Lists.at(key), value) > 0;
  }
  std::vector<Value> GetAll(const Key& key) const { return ContainsKey(key) ? m_Lists.at(key) : std::vector<Value>(); }
  // An absent key gives a default Value, which looks the same as a stored default.
  Value GetOne(const Key& key) const { return ContainsKey(key) ? m_Lists.at(key).front() : Value(); }
  const Dictionary& GetDictionary() const { return m_Lists; }

  // These throw when the map is empty.
  const typename Dictionary::value_type& First() const {
    if (m_Lists.empty()) throw ClientCoreException("The map is empty.");
    return *m_Lists.begin();
  }
  const Key& FirstKey() const { return First().first; }

 private:
  Dictionary m_Lists;
};

}  // namespace velmora
