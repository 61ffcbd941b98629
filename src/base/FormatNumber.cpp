// Numbers are first reduced to their significant decimal digits and then rounded half away from zero, so that 2.675
// shows as 2.68 although the nearest double is a little smaller.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Strings.h"

namespace velmora {
namespace {

// The value 0.digits x 10^point. Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
  int point = 0;

  // Drops trailing zeros. If no digit is left the whole value is reset, sign included, so zero
  // never shows a minus.
  void Normalize() {
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty()) *this = {};
  }

  void Shift(int places) { point += digits.empty() ? 0 : places; }

  // A count of 0 can still round up: 0.6 ("6", point 0) becomes "1" with point 1. A negative count
  // gives zero.
  void RoundToSignificant(int count) {
    if (count >= std::ssize(digits)) return;
    const bool up = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    if (up) {
      // Trailing nines carry into the digit before them: "299" cut to two digits becomes "3". If
      // all were nines, a new leading digit is needed and the point moves, as when 9.99 becomes
      // 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits.push_back('0');
        ++point;
      }
      ++digits.back();
    }
    Normalize();
  }

  char Digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  std::string Sign() const { return negative ? "-" : ""; }
};

struct Layout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

// Rounds the number and writes it without its sign.
std::string Digits(Decimal& number, Layout layout) {
  // Rounding may move the point, so everything below reads it afterwards.
  number.RoundToSignificant(number.point + layout.maxDecimals);
  std::string text;
  // Counts the whole digits still to write. Where the number has fewer than minWhole, the index is
  // negative and Digit gives a leading zero. In 1234567 commas follow at 7 and 4 left.
  for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
    text += number.Digit(number.point - left);
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.Digit(number.point + i);
  return text;
}

std::string Signed(Decimal number, Layout layout) {
  // The digits come first because rounding can clear the sign: -0.004 with two decimals is "0.00".
  const std::string digits = Digits(number, layout);
  return number.Sign() + digits;
}

std::string General(Decimal number, int significantDigits) {
  number.RoundToSignificant(significantDigits);
  const int exponent = number.point - 1;
  // Plain notation goes down to exponent -4, which needs at most three decimals beyond the
  // significant digits, so this layout cuts none of them.
  const Layout allDigits{.maxDecimals = significantDigits + 4};
  if (exponent > -5 && exponent < significantDigits) return Signed(number, allDigits);
  number.point = 1;
  return Signed(number, allDigits) + (exponent < 0 ? "E-" : "E+") + ToText(std::abs(exponent), "D2");
}

// One section of a picture: a run of "0#,." with any text around it.
std::string PictureSection(Decimal& number, std::string_view section) {
  const size_t first = section.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(section);
  // A period just before the first placeholder belongs to the picture, so ".00" shows 0.5 as
  // ".50".
  const size_t start = first > 0 && section[first - 1] == '.' ? first - 1 : first;
  const size_t end = std::min(section.find_first_not_of("0#,.", start), section.size());
  const std::string_view picture = section.substr(start, end - start);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));

  // The shift must precede the rounding in Digits: 0.256 with "0.#%" is "25.6%".
  if (section.find('%') != std::string_view::npos) number.Shift(2);
  // A '0' demands a digit and a '#' only allows one: "#,##0.0#" shows 1234.5 as "1,234.5".
  const Layout layout{.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                      .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                      .maxDecimals = static_cast<int>(fraction.size()),
                      .grouped = whole.find(',') != std::string_view::npos};
  return std::string(section.substr(0, start)).append(Digits(number, layout)).append(section.substr(end));
}

// "positive[;negative[;zero]]"
std::string Picture(Decimal number, std::string_view spec) {
  // The section is chosen by the value before rounding. A negative section supplies its own sign,
  // so "0.0;(0.0)" shows -2.5 as "(2.5)".
  const auto sections = SplitViews(spec, ';');
  if (number.digits.empty() && sections.size() > 2) return PictureSection(number, sections[2]);
  if (number.negative && sections.size() > 1) return PictureSection(number, sections[1]);
  const std::string text = PictureSection(number, sections[0]);
  return number.Sign() + text;
}

// A letter with an optional precision, such as "F2".
struct StandardSpec {
  char letter;
  std::optional<int> precision;
};

// Gives nothing for a spec that is not a letter with at most two digits; the caller then reads it
// as a picture.
std::optional<StandardSpec> ReadStandardSpec(std::string_view spec) {
  if (spec.empty()) return StandardSpec{'G', {}};
  const char letter = ToUpper(spec.substr(0, 1))[0];
  const bool onlyDigitsFollow = spec.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (letter < 'A' || letter > 'Z' || spec.size() > 3 || !onlyDigitsFollow) return std::nullopt;
  return StandardSpec{letter, TryParse<int>(spec.substr(1))};
}

std::string FormatDecimal(Decimal number, int significantDigits, std::string_view spec) {
  number.Normalize();
  const auto standard = ReadStandardSpec(spec);
  if (!standard) return Picture(number, spec);

  const int decimals = standard->precision.value_or(2);
  switch (standard->letter) {
    // An empty optional compares below any number, so a missing precision and a precision of 0
    // both fall back to the type's digits.
    case 'G': return General(number, standard->precision > 0 ? *standard->precision : significantDigits);
    case 'D': return Signed(number, {.minWhole = std::max(1, standard->precision.value_or(1))});
    case 'F': return Signed(number, {1, decimals, decimals, false});
    case 'N': return Signed(number, {1, decimals, decimals, true});
    case 'P': number.Shift(2); return Signed(number, {1, decimals, decimals, true}) + "%";
    default: throw FormatError("Format specifier '" + std::string(spec) + "' is invalid.");
  }
}

std::string Hexadecimal(uint64_t bits, size_t bytes, size_t minDigits, bool upperCase) {
  // A negative value arrives sign-extended to 64 bits; the mask keeps its own bytes, so an 8-bit
  // -1 is "ff". Eight bytes skip it, as a shift by 64 is undefined.
  if (bytes < sizeof bits) bits &= (uint64_t{1} << 8 * bytes) - 1;
  char buffer[16];
  std::string text(buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr);
  text.insert(0, minDigits - std::min(minDigits, text.size()), '0');
  return upperCase ? ToUpper(text) : text;
}

}  // namespace

std::string detail::FormatInteger(uint64_t bits, bool isSigned, size_t bytes, std::string_view spec) {
  const bool negative = isSigned && static_cast<int64_t>(bits) < 0;
  if (spec.empty()) return negative ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
  if (const auto standard = ReadStandardSpec(spec); standard && standard->letter == 'X') {
    return Hexadecimal(bits, bytes, standard->precision.value_or(1), spec[0] == 'X');
  }
  // Negating the unsigned bits gives the magnitude even of the lowest 64-bit value, whose signed
  // negation would overflow.
  const std::string digits = std::to_string(negative ? -bits : bits);
  // The largest 64-bit value has 20 digits, so a plain "G" never rounds an integer.
  constexpr int kAllDigits = 20;
  return FormatDecimal({negative, digits, static_cast<int>(digits.size())}, kAllDigits, spec);
}

std::string detail::FormatReal(double value, int significantDigits, std::string_view spec) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  char buffer[32];
  const auto written =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significantDigits - 1);
  const std::string_view scientific(buffer, written.ptr);  // d.ddde+xx
  const size_t exponentAt = scientific.find('e');
  const std::string digits = ReplaceAll(scientific.substr(0, exponentAt), ".", "");
  // Scientific notation has one digit before its period and Decimal has none, hence the 1 added:
  // 2.675 has exponent 0 and point 1.
  return FormatDecimal({value < 0, digits, Parse<int>(scientific.substr(exponentAt + 1)) + 1}, significantDigits, spec);
}

}  // namespace velmora
