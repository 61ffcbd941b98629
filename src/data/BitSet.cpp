/*
 * Keeps a growable set of bits in whole 32-bit words and combines or compares sets word by word.
 * An index splits into a word number, its upper part, and a place in that word, its low five bits:
 * bit 37 is bit 5 of word 1. Operations on two sets go through Combine or EveryWord, which walk
 * this set's words and ignore any further words of the other.
 */
#include "data/BitSet.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

namespace velmora {
namespace {

uint32_t MaskOf(int index) { return 1u << (index & BitSet::BitSlotMask); }

void RequireWords(const BitSet& set, size_t count) {
  if (set.Bits.size() < count) throw std::out_of_range("The other bit set is shorter than this one.");
}

BitSet& Combine(BitSet& own, const BitSet& other, auto operation) {
  // Checked before the first word is written, so a throw leaves this set unchanged.
  RequireWords(other, own.Bits.size());
  std::transform(own.Bits.begin(), own.Bits.end(), other.Bits.begin(), own.Bits.begin(), operation);
  return own;
}

bool EveryWord(const BitSet& own, const BitSet& other, auto test) {
  RequireWords(other, own.Bits.size());
  return std::equal(own.Bits.begin(), own.Bits.end(), other.Bits.begin(), test);
}

}  // namespace

bool BitSet::AddLength(int length) {
  if (length < 0) throw std::out_of_range("A bit set's length cannot be negative.");
  // Rounds up to whole words: 32 bits need (32 + 31) >> 5 = 1 word, 33 need 2. The length may thus
  // exceed what was asked for, and SetAll fills those spare bits too.
  const size_t words = (static_cast<size_t>(length) + BitSlotMask) >> BitSlotShift;
  if (words <= Bits.size()) return false;
  Bits.resize(words);
  return true;
}

int BitSet::GetBlockNumUsed() const {
  int used = GetBlockNum();
  while (used > 0 && Bits[used - 1] == 0) --used;
  return used;
}

bool BitSet::Get(int index) const { return (Bits.at(GetBlockIndex(index)) & MaskOf(index)) != 0; }

int BitSet::NextSet(int startFrom) const {
  if (startFrom >= GetLength()) return -1;
  // After the first word, the search starts at bit 0 of each.
  for (int index = startFrom + 1; index < GetLength(); index = (index | BitSlotMask) + 1) {
    // The shift drops the bits before index. With only bit 40 set, a start from 3 finds nothing
    // from bit 4 on in word 0, jumps to 32 and returns 32 + 8.
    const uint32_t rest = Bits.at(GetBlockIndex(index)) >> (index & BitSlotMask);
    if (rest != 0) return index + std::countr_zero(rest);
  }
  return -1;
}

bool BitSet::Set(int index) {
  // A negative index passes this test and throws in at.
  if (index >= GetLength()) return false;
  Bits.at(GetBlockIndex(index)) |= MaskOf(index);
  return true;
}

void BitSet::Unset(int index) { Bits.at(GetBlockIndex(index)) &= ~MaskOf(index); }

void BitSet::SetMany(std::span<const int> indices) {
  for (const int index : indices) Set(index);
}

void BitSet::UnsetMany(std::span<const int> indices) {
  for (const int index : indices) Unset(index);
}

void BitSet::SetAll() { std::ranges::fill(Bits, ~0u); }
void BitSet::UnsetAll() { std::ranges::fill(Bits, 0u); }

BitSet& BitSet::Not() {
  for (uint32_t& word : Bits) word = ~word;
  return *this;
}

BitSet& BitSet::And(const BitSet& other) { return Combine(*this, other, std::bit_and()); }
BitSet& BitSet::Or(const BitSet& other) { return Combine(*this, other, std::bit_or()); }
BitSet& BitSet::Xor(const BitSet& other) { return Combine(*this, other, std::bit_xor()); }

bool BitSet::IsSupersetOf(const BitSet& other) const {
  return EveryWord(*this, other, [](uint32_t own, uint32_t theirs) { return (own & theirs) == theirs; });
}

bool BitSet::IsSubsetOf(const BitSet& other) const {
  return EveryWord(*this, other, [](uint32_t own, uint32_t theirs) { return (own & theirs) == own; });
}

bool BitSet::IsIntersectWith(const BitSet& other) const {
  return !EveryWord(*this, other, [](uint32_t own, uint32_t theirs) { return (own & theirs) == 0; });
}

}  // namespace velmora
