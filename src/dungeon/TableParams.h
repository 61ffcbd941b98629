#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "base/Parse.h"
#include "dungeon/save/Archive.h"

// Names the members that take a row's Params, in the order of its cells. They are saved as well. An empty cell leaves
// the member at its initial value.
#define PVE_PARAMS(...)                                                                      \
  bool ReadParams(ParamCells cells) override { return ReadCells(cells, __VA_ARGS__); }       \
  void ParamFields(Archive& archive) override { archive.Fields(#__VA_ARGS__, __VA_ARGS__); } \
  static_assert(true)

namespace velmora::pve {

using ParamCells = std::span<const std::string>;

// A class that a table row can name and give parameters to.
class TableParams {
 public:
  // False when a cell does not hold what the class expects.
  virtual bool ReadParams(ParamCells) { return true; }
  virtual void ParamFields(Archive&) {}

 protected:
  ~TableParams() = default;
};

template <class T>
bool ReadCell(ParamCells cells, size_t index, T& value) {
  if (index >= cells.size() || cells[index].empty()) return true;
  if constexpr (std::is_same_v<T, std::string>) {
    value = cells[index];
    return true;
  } else {
    const auto parsed = TryParse<std::conditional_t<std::is_enum_v<T>, int, T>>(cells[index]);
    if (parsed) value = static_cast<T>(*parsed);
    return parsed.has_value();
  }
}

template <class... T>
bool ReadCells(ParamCells cells, T&... values) {
  size_t index = 0;
  return (ReadCell(cells, index++, values) && ...);
}

}  // namespace velmora::pve
