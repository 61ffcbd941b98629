#pragma once

#include <cstdint>
#include <vector>

namespace velmora::worldgen {

struct Cell {
  int x = 0, y = 0;

  Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  bool operator==(const Cell&) const = default;
};

// One value for each cell, row after row from y = 0.
template <class T>
class Grid {
 public:
  Grid(int width, int height, T fill = {}) : m_Width(width), m_Height(height), m_Values(width * height, fill) {}

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  const std::vector<T>& Values() const { return m_Values; }

  bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < m_Width && cell.y >= 0 && cell.y < m_Height; }
  T& operator[](Cell cell) { return m_Values[cell.x + cell.y * m_Width]; }
  const T& operator[](Cell cell) const { return m_Values[cell.x + cell.y * m_Width]; }
  T At(Cell cell, T outside = {}) const { return Contains(cell) ? (*this)[cell] : outside; }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (int y = 0; y < m_Height; ++y) {
      for (int x = 0; x < m_Width; ++x) visit(Cell{x, y});
    }
  }

  // Visits the cells of the grid within a square around `centre`.
  template <class Visit>
  void ForEachNear(Cell centre, int reach, Visit visit) const {
    for (int y = centre.y - reach; y <= centre.y + reach; ++y) {
      for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
        if (Contains({x, y})) visit(Cell{x, y});
      }
    }
  }

 private:
  int m_Width;
  int m_Height;
  std::vector<T> m_Values;
};

// 1 for sea and 0 for land.
using SeaGrid = Grid<uint8_t>;

// Ships sail on the squares between the centres of four sea cells; `corner` is the lowest of the four.
inline bool IsFairway(const SeaGrid& sea, Cell corner) {
  return sea.At(corner) && sea.At(corner + Cell{1, 0}) && sea.At(corner + Cell{0, 1}) && sea.At(corner + Cell{1, 1});
}

}  // namespace velmora::worldgen
