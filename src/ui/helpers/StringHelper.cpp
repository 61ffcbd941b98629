/*
 * Writes map positions and attributes as text, and reads small texts back. The position overloads
 * form a chain: a cell id becomes a cell, the cell becomes degrees, and the degrees go into the
 * format. The attribute methods only pick the table; the templates shared by both row types do the
 * rest.
 */
#include "ui/helpers/StringHelper.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/world/grid/WorldGrid.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRStatisticsattributes.h"
#include "ui/helpers/MathHelper.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

// Rows of this type hold thousandths: a value of 125 is formatted as the fraction 0.125.
constexpr int kPerMilleDataType = 2;

template <class Row>
std::string NameOf(const Ptr<const Row>& row) {
  return row ? row->AttributesDis.GetString() : std::string();
}

// The amount is a float here, so the float overload of FormatNum is the one that runs, not the
// whole-number one.
template <class Row>
std::string ValueOf(const Ptr<const Row>& row, int64_t value) {
  if (!row) return {};
  const auto amount = static_cast<float>(value);
  return row->AttributesDataType == kPerMilleDataType ? Format("{0:P2}", amount / 1000)
                                                      : NumberFormatUtils::FormatNum(amount);
}

}  // namespace

std::string StringHelper::FormatDegree(float value) {
  // The 0.1 keeps 12.3, stored as 12.29999, from losing its last digit.
  const int tenths = ToInt(value * 10 + 0.1f);
  // Expects a value that is not negative, as / and % would each keep the minus sign. For 12.3,
  // tenths is 123, which splits into 12 and 3.
  return Format("{0}.{1}", tenths / 10, tenths % 10);
}

std::string StringHelper::FormatLongitudeLatitude(float longitude, float latitude, std::string_view format) {
  // The letters carry the signs, so the numbers are passed without them: -12.5 and 30 give W,
  // 12.5, N and 30.0. Zero counts as E and N.
  return Format(format, longitude < 0 ? "W" : "E", FormatDegree(std::abs(longitude)), latitude < 0 ? "S" : "N",
                FormatDegree(std::abs(latitude)));
}

std::string StringHelper::FormatLongitudeLatitude(float longitude, float latitude) {
  return FormatLongitudeLatitude(longitude, latitude, GetStringConst(TableConst::LatitudeAndLongitude));
}

std::string StringHelper::FormatLongitudeLatitude(Vector2Int cell) {
  const Vector2 degrees = WorldGrid::GridToLongitudeLatitude(cell);
  return FormatLongitudeLatitude(degrees.x, degrees.y);
}

std::string StringHelper::FormatLongitudeLatitude(const Msg::PbVector2& cell) {
  return FormatLongitudeLatitude(MathHelper::ToVector2Int(cell));
}

std::string StringHelper::FormatLongitudeLatitude(int64_t cellId) {
  return FormatLongitudeLatitude(WorldGrid::CellIdToPos(cellId));
}

std::optional<Vector2Int> StringHelper::ToVector2Int(std::string_view text) {
  const auto parts = SplitViews(text, ',');
  if (parts.size() < 2) return std::nullopt;
  const auto x = TryParse<int>(parts[0]);
  const auto y = TryParse<int>(parts[1]);
  // Both parts must parse; a single bad one rejects the whole text.
  return x && y ? std::optional(Vector2Int(*x, *y)) : std::nullopt;
}

// Text that does not parse is not zero, because an empty optional never equals 0.0f. The percent
// sign is stripped from a copy, since the view cannot be edited.
bool StringHelper::GetItIsZero(std::string_view text) {
  std::string number(text);
  if (text.ends_with('%')) std::erase(number, '%');
  return text.empty() || TryParse<float>(number) == 0.0f;
}

std::string StringHelper::GetAttrName(EPlayerAttr attribute) {
  return NameOf(TableMgr::GetDataRow<DRPartsattributelibrary>(attribute));
}

std::string StringHelper::GetAttrName(EStatisticsattr attribute) {
  return NameOf(TableMgr::GetDataRow<DRStatisticsattributes>(attribute));
}

std::string StringHelper::GetFormatAttr(EPlayerAttr attribute, int64_t value) {
  return ValueOf(TableMgr::GetDataRow<DRPartsattributelibrary>(attribute), value);
}

std::string StringHelper::GetFormatAttr(EStatisticsattr attribute, int64_t value) {
  return ValueOf(TableMgr::GetDataRow<DRStatisticsattributes>(attribute), value);
}

// With a plain data type, a value of 12,345 gives the name followed by +12K.
std::string StringHelper::GetPartAttrDes(EPlayerAttr attribute, int64_t value) {
  return Format("{0} +{1}", GetAttrName(attribute), GetFormatAttr(attribute, value));
}

}  // namespace velmora
