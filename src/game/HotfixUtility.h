#pragma once

#include "core/framework/ConverterUtility.h"
#include "core/framework/TextUtility.h"

// The core's utilities, except where the game layer's texts differ.
namespace velmora::HotfixUtility {

namespace HoyfixConverter = Utility::Converter;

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
