#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "base/Ref.h"
#include "base/WorkMeter.h"

namespace velmora {

// The size as the signed number that the game's arithmetic uses.
template <class Container>
int CountOf(const Container& container) {
  return static_cast<int>(std::size(container));
}

template <class Container>
bool IsValidIndex(const Container& list, int64_t index) {
  return index >= 0 && index < std::ssize(list);
}

// The element at an index that may be out of range.
template <class Container>
auto ElementAt(Container& list, int64_t index) {
  using Element = std::remove_reference_t<decltype(list[0])>;
  if (IsValidIndex(list, index)) return Ptr<Element>(&list[index]);
  detail::CountMissedIndex();
  return Ptr<Element>(nullptr);
}

// The value under a key that may be absent.
template <class Map, class Key>
auto FindValue(Map& map, const Key& key) {
  return Ptr<std::remove_reference_t<decltype(map.at(key))>>(map.count(key) ? &map.at(key) : nullptr);
}

// A copy of the value under a key, or the fallback.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? std::move(fallback) : found->second;
}

// The first element that satisfies the predicate.
template <class Container, class Predicate>
auto FindIf(Container& list, Predicate predicate) {
  const auto found = std::find_if(std::begin(list), std::end(list), predicate);
  return Ptr<std::remove_reference_t<decltype(*found)>>(found == std::end(list) ? nullptr : &*found);
}

// The position of the first equal element, or -1.
template <class Container, class Value>
int IndexOf(const Container& list, const Value& value) {
  const auto found = std::find(std::begin(list), std::end(list), value);
  return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class Container, class Value>
bool Contains(const Container& list, const Value& value) {
  return IndexOf(list, value) >= 0;
}

// Removes the first equal element and says whether there was one.
template <class Container, class Value>
bool RemoveFirst(Container& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace velmora
