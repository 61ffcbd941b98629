#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A grid of bytes. Its file is the width and the height as little-endian 32-bit integers, then the rows from y = 0.
class BytesMap {
 public:
  BytesMap() = default;
  BytesMap(int width, int height, std::vector<uint8_t> bytes)
      : m_Width(width), m_Height(height), m_Bytes(std::move(bytes)) {}

  // False, with the map unchanged, when the file does not hold what its header says.
  bool Deserialization(std::string_view file);
  // Both are empty for a map without bytes. The raw form is a mask picture: rows from the top, each byte 0 or 255.
  std::string Serialize() const;
  std::string SerializeRaw() const;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  bool Valid() const { return m_Width >= 1 && m_Height >= 1; }
  bool Contains(int x, int y) const { return x >= 0 && x < m_Width && y >= 0 && y < m_Height; }
  const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
  void Clear() { m_Width = m_Height = 0; }

  // Outside the map these log an error; Get then gives 0.
  uint8_t Get(int x, int y) const;
  void Set(int x, int y, uint8_t value);

  static int32_t ReadInt(std::string_view bytes, size_t index);
  static void WriteInt(std::string& bytes, size_t index, int32_t value);

 private:
  bool CheckCell(int x, int y) const;
  std::string Header() const;

  int m_Width = 0;
  int m_Height = 0;
  std::vector<uint8_t> m_Bytes;
};

}  // namespace velmora
