#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// Bits in 32-bit words, least significant first, as the server sends an activity's claim flags. It grows only through
// AddLength or by appending to Bits. An index outside the words throws std::out_of_range unless stated otherwise.
class BitSet {
 public:
  static constexpr int BitSlotShift = 5;
  static constexpr int BitSlotMask = 31;

  explicit BitSet(int length = 0) { AddLength(length); }

  // Makes room for at least `length` bits. False when there already is.
  bool AddLength(int length);
  void Clear() { Bits.clear(); }

  int GetLength() const { return GetBlockNum() << BitSlotShift; }
  int GetBlockNum() const { return static_cast<int>(Bits.size()); }
  // The words up to the last that is not zero.
  int GetBlockNumUsed() const;
  static int GetBlockIndex(int index) { return index >> BitSlotShift; }

  bool Get(int index) const;
  bool IsSet(int index) const { return Get(index); }
  bool operator[](int index) const { return Get(index); }
  // The first set bit after `startFrom`, or -1. Start with -1.
  int NextSet(int startFrom) const;
  bool Any() const { return GetBlockNumUsed() > 0; }
  bool None() const { return !Any(); }
  bool Empty() const { return None(); }

  // False, with nothing changed, at or past the length.
  bool Set(int index);
  void Unset(int index);
  void SetMany(std::span<const int> indices);
  void UnsetMany(std::span<const int> indices);
  void SetAll();
  void UnsetAll();

  // These walk the words of this set, so the other must have at least as many.
  BitSet& Not();
  BitSet& And(const BitSet& other);
  BitSet& Or(const BitSet& other);
  BitSet& Xor(const BitSet& other);
  bool IsSupersetOf(const BitSet& other) const;
  bool IsSubsetOf(const BitSet& other) const;
  bool IsIntersectWith(const BitSet& other) const;

  std::vector<uint32_t> Bits;
};

}  // namespace velmora
