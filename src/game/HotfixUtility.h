#pragma once

#include "core/framework/ConverterUtility.h"
#include "core/framework/TextUtility.h"

// The core's utilities, except where the game layer's texts differ.
namespace velmora::HotfixUtility {

namespace HoyfixConverter {

using namespace Utility::Converter;
using Utility::Bytes;
using Utility::ByteView;

// Each reads at `startIndex`, and throws when the bytes end too early.
inline bool GetBoolean(ByteView bytes, size_t startIndex = 0) { return Get<bool>(bytes, startIndex); }
inline char16_t GetChar(ByteView bytes, size_t startIndex = 0) { return Get<char16_t>(bytes, startIndex); }
inline int16_t GetInt16(ByteView bytes, size_t startIndex = 0) { return Get<int16_t>(bytes, startIndex); }
inline uint16_t GetUInt16(ByteView bytes, size_t startIndex = 0) { return Get<uint16_t>(bytes, startIndex); }
inline int32_t GetInt32(ByteView bytes, size_t startIndex = 0) { return Get<int32_t>(bytes, startIndex); }
inline uint32_t GetUInt32(ByteView bytes, size_t startIndex = 0) { return Get<uint32_t>(bytes, startIndex); }
inline int64_t GetInt64(ByteView bytes, size_t startIndex = 0) { return Get<int64_t>(bytes, startIndex); }
inline uint64_t GetUInt64(ByteView bytes, size_t startIndex = 0) { return Get<uint64_t>(bytes, startIndex); }
inline float GetSingle(ByteView bytes, size_t startIndex = 0) { return Get<float>(bytes, startIndex); }
inline double GetDouble(ByteView bytes, size_t startIndex = 0) { return Get<double>(bytes, startIndex); }

}  // namespace HoyfixConverter

namespace Text {

using Utility::Text::FieldNameForDisplay;
using Utility::Text::Format;
using Utility::Text::FormatBytesLength;
using Utility::Text::FormatTime;
using Utility::Text::GetFullName;
using Utility::Text::ReadLine;
using Utility::Text::SplitToLines;

// Days have two digits here as well: "01d".
inline std::string FormatPassTime(int seconds) {
  constexpr int kDay = 86'400;
  return seconds >= kDay ? Format("{0:D2}d", seconds / kDay) : Utility::Text::FormatPassTime(seconds);
}

}  // namespace Text
}  // namespace velmora::HotfixUtility
