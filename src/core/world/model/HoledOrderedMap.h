#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// A hash map that is iterated in the order of insertion, as OrderedMap is, but whose erase costs the same whatever
// its size: it leaves a hole, and the holes are swept out at once when they outnumber the entries. The sea drops
// thousands of fleets from one that holds thousands when its camera moves on. Erasing invalidates iterators and
// references; iteration yields constant pairs, so change a value through `map[key]`.
template <class Key, class Value>
class HoledOrderedMap {
  using Entry = std::pair<Key, Value>;
  using Slots = std::vector<std::optional<Entry>>;

 public:
  using key_type = Key;
  using mapped_type = Value;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    const_iterator() = default;
    reference operator*() const { return **m_At; }
    pointer operator->() const { return &**m_At; }
    const_iterator& operator++() {
      ++m_At;
      SkipHoles();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return m_At == other.m_At; }

   private:
    friend class HoledOrderedMap;
    const_iterator(typename Slots::const_iterator at, typename Slots::const_iterator end) : m_At(at), m_End(end) {
      SkipHoles();
    }
    void SkipHoles() {
      while (m_At != m_End && !*m_At) ++m_At;
    }

    typename Slots::const_iterator m_At;
    typename Slots::const_iterator m_End;
  };
  using iterator = const_iterator;

  const_iterator begin() const { return {m_Slots.begin(), m_Slots.end()}; }
  const_iterator end() const { return {m_Slots.end(), m_Slots.end()}; }
  size_t size() const { return m_Index.size(); }
  bool empty() const { return m_Index.empty(); }

  bool contains(const Key& key) const { return m_Index.contains(key); }
  size_t count(const Key& key) const { return m_Index.count(key); }
  const_iterator find(const Key& key) const {
    const auto found = m_Index.find(key);
    if (found == m_Index.end()) return end();
    return {m_Slots.begin() + static_cast<std::ptrdiff_t>(found->second), m_Slots.end()};
  }
  const Value& at(const Key& key) const { return m_Slots[m_Index.at(key)]->second; }
  Value& at(const Key& key) { return m_Slots[m_Index.at(key)]->second; }

  // A key that is new goes last.
  Value& operator[](const Key& key) {
    const auto [found, isNew] = m_Index.try_emplace(key, m_Slots.size());
    if (isNew) m_Slots.emplace_back(std::in_place, key, Value{});
    return m_Slots[found->second]->second;
  }

  size_t erase(const Key& key) {
    const auto found = m_Index.find(key);
    if (found == m_Index.end()) return 0;
    m_Slots[found->second].reset();
    m_Index.erase(found);
    if (++m_Holes > m_Index.size()) SweepHoles();
    return 1;
  }

  void clear() {
    m_Slots.clear();
    m_Index.clear();
    m_Holes = 0;
  }

 private:
  void SweepHoles() {
    size_t kept = 0;
    for (auto& slot : m_Slots) {
      if (!slot) continue;
      m_Index[slot->first] = kept;
      if (&m_Slots[kept] != &slot) m_Slots[kept] = std::move(slot);
      ++kept;
    }
    m_Slots.resize(kept);
    m_Holes = 0;
  }

  Slots m_Slots;
  std::unordered_map<Key, size_t> m_Index;
  size_t m_Holes = 0;
};

}  // namespace velmora
