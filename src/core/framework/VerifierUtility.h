#pragma once

#include <array>
#include <filesystem>

#include "core/framework/ConverterUtility.h"

namespace velmora::Utility {

namespace Verifier {

// Most significant byte first. Read as a little-endian number, these are the hash codes of the resource lists.
using Checksum = std::array<uint8_t, 4>;
inline constexpr Checksum Zero{};

Checksum GetCrc32(ByteView bytes);
// Zero for a file that cannot be read.
Checksum GetCrc32(const std::filesystem::path& fileName);
// In lower-case hexadecimal digits.
std::string GetMD5(ByteView bytes);

}  // namespace Verifier

// Scrambling, not secrecy. Applying it twice gives the input back.
namespace Encryption {

inline constexpr int QuickEncryptLength = 220;

// Touches the first `length` bytes, or all of them when it is below 1.
Bytes GetXorBytes(ByteView bytes, ByteView code, int length = 0);
inline Bytes GetQuickXorBytes(ByteView bytes, ByteView code) { return GetXorBytes(bytes, code, QuickEncryptLength); }

}  // namespace Encryption
}  // namespace velmora::Utility
