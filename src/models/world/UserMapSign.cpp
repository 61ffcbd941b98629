/*
 * Sends bookmark requests and applies the server's answers to a list kept in order of arrival.
 * Sending a request changes nothing here. IndexOf finds a cell's bookmark both for lookups and for
 * AddMapSign, which overwrites a known cell or appends a new one. The add and remove messages fire
 * an event after the change, while the initial list fires none.
 */
#include "models/world/UserMapSign.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/TableConst.h"
#include "game/world/CoreRecords.h"
#include "messages/MapSign.h"
#include "models/RequestLayer.h"

namespace velmora {

std::vector<UserMapSign::MapSign> UserMapSign::GetMapSignsByTag(int tagId) const {
  std::vector<MapSign> signs;
  // New bookmarks are appended, so copying backwards puts the newest first. A renamed one keeps
  // its old place.
  std::copy_if(m_MapSigns.rbegin(), m_MapSigns.rend(), std::back_inserter(signs),
               [tagId](const MapSign& sign) { return tagId < 0 || sign.TagId == tagId; });
  return signs;
}

Ptr<const UserMapSign::MapSign> UserMapSign::GetMapSignByPos(Vector2Int cell) const {
  return ElementAt(m_MapSigns, IndexOf(cell));
}

int UserMapSign::IndexOf(Vector2Int cell) const {
  for (int index = 0; index < GetMapSignNum(); ++index) {
    if (m_MapSigns[index].CompareTo(cell)) return index;
  }
  return -1;
}

bool UserMapSign::AddMapSign(const Msg::PbMapSign& record) {
  // A record without a position counts as handled, so that callers do not report it as one past
  // the limit.
  if (!HasRecord(record, record.Pos)) return true;
  MapSign sign{record.TagId, record.Name, ToCore(*record.Pos)};
  // The known cell is tried before the limit is. With 3 kept of at most 3, a rename still passes
  // and a fourth cell is refused.
  if (const auto existing = ElementAt(m_MapSigns, IndexOf(sign.Pos))) {
    *existing = std::move(sign);
  } else if (const int most = MostSigns(); most > 0 && GetMapSignNum() >= most) {
    return false;
  } else {
    m_MapSigns.push_back(std::move(sign));
  }
  return true;
}

void UserMapSign::NcAddMapSign(int tagId, const std::string& name, Vector2Int cell) {
  SendRequest(Msg::NcAddMapSign({.Sign = Msg::PbMapSign({.TagId = tagId, .Name = name, .Pos = ToWire(cell)})}));
}

void UserMapSign::NcRemoveMapSign(Vector2Int cell) { SendRequest(Msg::NcRemoveMapSign({.Pos = ToWire(cell)})); }

int UserMapSign::MostSigns() { return GetIntConst(TableConst::MaxMapSigns); }

// A list longer than a captain may keep has its first bookmarks kept, as many as the limit, and the rest dropped with
// one warning; so a search for a cell costs at most the limit, whatever the server sends.
void UserMapSign::On(const Msg::NsInitMapSigns& message) {
  m_MapSigns.clear();
  size_t dropped = 0;
  for (const Msg::PbMapSign& sign : message.Signs) dropped += AddMapSign(sign) ? 0 : 1;
  if (dropped > 0) {
    Log::Warning("NsInitMapSigns lists {0} bookmarks of the {1} that a captain keeps; {2} of them are dropped.",
                 message.Signs.size(), MostSigns(), dropped);
  }
}

void UserMapSign::On(const Msg::NsAddMapSign& message) {
  if (!HasRecord(message, message.Sign)) return;
  if (!AddMapSign(*message.Sign)) {
    // Returns before the event, since the list has not changed.
    return Log::Warning("NsAddMapSign adds a bookmark past the {0} that a captain keeps; it is dropped.", MostSigns());
  }
  EAAddMapSign::Fire();
}

void UserMapSign::On(const Msg::NsRemoveMapSign& message) {
  if (!HasRecord(message, message.Pos)) return;
  std::erase_if(m_MapSigns, [cell = ToCore(*message.Pos)](const MapSign& sign) { return sign.CompareTo(cell); });
  // Fires even when no bookmark lay at the cell.
  EARemoveMapSign::Fire();
}

}  // namespace velmora
