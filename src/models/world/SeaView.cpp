/*
 * Sends the player's requests about the sea to the server; nothing is stored, and no answer is
 * handled here.
 */
#include "models/world/SeaView.h"

#include "messages/Area.h"
#include "messages/Cell.h"
#include "messages/March.h"
#include "models/RequestLayer.h"
#include "models/ServerModel.h"

namespace velmora {

void SeaView::NcOBServerLogin() { SendRequest(Msg::NcOBServerLogin()); }

void SeaView::NcReqMarchInfo() { SendRequest(Msg::NcReqMarchInfo()); }

void SeaView::NcTargetSearch(Msg::ETargetSearchType searchType, int32_t searchLevel, Msg::Nested<Msg::PbVector2> pos) {
  SendRequest(Msg::NcTargetSearch({.SearchType = searchType, .SearchLevel = searchLevel, .Pos = std::move(pos)}));
}

void SeaView::NcOBServerMove(const Msg::NcOBServerMove& request) { SendRequest(request); }

// The message itself is built empty; the cell id goes as the second argument of SendRequest.
void SeaView::NcReqGridDetial(int64_t cellId) { SendRequest(Msg::NcReqGridDetial(), cellId); }

}  // namespace velmora
