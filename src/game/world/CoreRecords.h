// Copies the server's world records into the core's own, since the core knows no messages.
#pragma once

#include "core/world/model/WorldRecords.h"
#include "messages/Forward.h"

namespace velmora {

// These overloads form one set in which the message type of the argument picks the record, so
// callers write ToCore throughout.
Vector2Int ToCore(const Msg::PbVector2& cell);
// Here alone the copy runs from the core to a message, so it has its own name.
Msg::PbVector2 ToWire(Vector2Int cell);

ClientCorePbArmyQueues ToCore(const Msg::PbArmyQueues& queues);
// The message is taken by const reference and the record returned by value, so converting leaves
// the message as it was.
ClientCorePbMarchObj ToCore(const Msg::PbMarchObj& march);
ClientCorePbCollect ToCore(const Msg::PbCollect& fleet);
ClientCorePbOccupy ToCore(const Msg::PbOccupy& fleet);
ClientCorePbGrab ToCore(const Msg::PbGrab& fleet);
ClientCorePbDefend ToCore(const Msg::PbDefend& fleet);
ClientCorePbEnter ToCore(const Msg::PbEnter& fleet);
ClientCorePbReinfore ToCore(const Msg::PbReinfore& fleet);
ClientCorePbInLegion ToCore(const Msg::PbInLegion& fleet);

ClientCoreAoiArmyObj ToCore(const Msg::PbAoiArmyObj& army);
ClientCorePbLeagueIcon ToCore(const Msg::PbLeagueIcon& icon);
ClientCorePbAoiCity ToCore(const Msg::PbAoiCity& city);
ClientCorePbAoiMonster ToCore(const Msg::PbAoiMonster& monster);
ClientCorePbAoiResource ToCore(const Msg::PbAoiResource& resource);
ClientCorePbSquare ToCore(const Msg::PbAoiOpenSquare& square);

}  // namespace velmora
