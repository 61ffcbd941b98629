#include "models/world/UserMapSign.h"

#include "base/Containers.h"
#include "game/world/CoreRecords.h"
#include "messages/MapSign.h"
#include "models/RequestLayer.h"

namespace velmora {

std::vector<UserMapSign::MapSign> UserMapSign::GetMapSignsByTag(int tagId) const {
  std::vector<MapSign> signs;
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

void UserMapSign::AddMapSign(const Msg::PbMapSign& record) {
  if (!HasRecord(record, record.Pos)) return;
  MapSign sign{record.TagId, record.Name, ToCore(*record.Pos)};
  if (const auto existing = ElementAt(m_MapSigns, IndexOf(sign.Pos))) {
    *existing = std::move(sign);
  } else {
    m_MapSigns.push_back(std::move(sign));
  }
}

void UserMapSign::NcAddMapSign(int tagId, const std::string& name, Vector2Int cell) {
  SendRequest(Msg::NcAddMapSign({.Sign = Msg::PbMapSign({.TagId = tagId, .Name = name, .Pos = ToWire(cell)})}));
}

void UserMapSign::NcRemoveMapSign(Vector2Int cell) { SendRequest(Msg::NcRemoveMapSign({.Pos = ToWire(cell)})); }

void UserMapSign::On(const Msg::NsInitMapSigns& message) {
  m_MapSigns.clear();
  for (const Msg::PbMapSign& sign : message.Signs) AddMapSign(sign);
}

void UserMapSign::On(const Msg::NsAddMapSign& message) {
  if (!HasRecord(message, message.Sign)) return;
  AddMapSign(*message.Sign);
  EAAddMapSign::Fire();
}

void UserMapSign::On(const Msg::NsRemoveMapSign& message) {
  if (!HasRecord(message, message.Pos)) return;
  std::erase_if(m_MapSigns, [cell = ToCore(*message.Pos)](const MapSign& sign) { return sign.CompareTo(cell); });
  EARemoveMapSign::Fire();
}

}  // namespace velmora
