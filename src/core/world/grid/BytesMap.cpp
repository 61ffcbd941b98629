/*
 * Reads, writes and guards a byte grid stored row by row, with cell (x, y) at x + y * width.
 * Deserialization and Header share the same eight-byte layout through ReadInt and WriteInt. Get
 * and Set both pass through CheckCell, which logs a bad access instead of letting it reach the
 * vector.
 */
#include "core/world/grid/BytesMap.h"

#include "base/Containers.h"
#include "base/Log.h"

namespace velmora {
namespace {

constexpr size_t kHeaderSize = 8;

}  // namespace

bool BytesMap::Deserialization(std::string_view file) {
  if (file.size() < kHeaderSize) return false;
  const int32_t width = ReadInt(file, 0);
  const int32_t height = ReadInt(file, 4);
  const std::string_view cells = file.substr(kHeaderSize);
  // The product is taken in 64 bits because two large 32-bit sizes would overflow an int. Bytes
  // after the last cell are ignored.
  const int64_t count = int64_t{width} * height;
  if (width < 0 || height < 0 || count > std::ssize(cells)) return false;

  m_Width = width;
  m_Height = height;
  m_Bytes.assign(cells.begin(), cells.begin() + count);
  return true;
}

std::string BytesMap::Serialize() const {
  return m_Bytes.empty() ? "" : Header().append(m_Bytes.begin(), m_Bytes.end());
}

std::string BytesMap::SerializeRaw() const {
  if (m_Bytes.empty()) return {};
  std::string mask = Header();
  for (int y = m_Height - 1; y >= 0; --y) {
    for (int x = 0; x < m_Width; ++x) mask += Get(x, y) != 0 ? '\xFF' : '\0';
  }
  return mask;
}

uint8_t BytesMap::Get(int x, int y) const { return CheckCell(x, y) ? m_Bytes[x + y * m_Width] : 0; }

void BytesMap::Set(int x, int y, uint8_t value) {
  if (CheckCell(x, y)) m_Bytes[x + y * m_Width] = value;
}

int32_t BytesMap::ReadInt(std::string_view bytes, size_t index) {
  uint32_t value = 0;
  // The cast to uint8_t stops a byte above 127 from being sign-extended. Bytes 44, 1, 0, 0 give 44
  // + 256 = 300.
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes.at(index + i))} << 8 * i;
  return static_cast<int32_t>(value);
}

void BytesMap::WriteInt(std::string& bytes, size_t index, int32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes.at(index + i) = static_cast<char>(value >> 8 * i);
}

bool BytesMap::CheckCell(int x, int y) const {
  if (m_Bytes.empty()) {
    Log::Error("Null Bytes!");
    return false;
  }
  const int index = x + y * m_Width;
  // Contains is needed besides the index test: in a map 10 wide, x = 10, y = 0 would otherwise
  // reach cell (0, 1).
  if (Contains(x, y) && IsValidIndex(m_Bytes, index)) return true;
  Log::Error("Invalid index {0}, x = {1}, y = {2}, Length = {3}", index, x, y, m_Bytes.size());
  return false;
}

std::string BytesMap::Header() const {
  std::string header(kHeaderSize, '\0');
  WriteInt(header, 0, m_Width);
  WriteInt(header, 4, m_Height);
  return header;
}

}  // namespace velmora
