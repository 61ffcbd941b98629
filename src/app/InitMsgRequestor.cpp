/*
 * Runs the pairs listed in InitMsg as one chain of requests. Init registers the chain as a message
 * handler and sends the first request; each answer is then looked up in the list by its id, and
 * the request of the following pair goes out. The order of the pairs is therefore the order of the
 * requests. The last pair's answer removes the handler, and ProcedureMain also calls Destroy when
 * it is left, since the chain may then be only partly done.
 */
#include "app/InitMsgRequestor.h"

#include <algorithm>
#include <optional>

#include "game/network/HotFixNetworkHelper.h"
#include "messages/Activity.h"
#include "messages/Admiral.h"
#include "messages/Building.h"
#include "messages/Daily.h"
#include "messages/Defense.h"
#include "messages/Explore.h"
#include "messages/Guide.h"
#include "messages/Hero.h"
#include "messages/Item.h"
#include "messages/League.h"
#include "messages/MapSign.h"
#include "messages/MonsterCharge.h"
#include "messages/Notice.h"
#include "messages/Pve.h"
#include "messages/Session.h"

namespace velmora {
namespace {

template <class Request, class Response>
struct InitMsgPair {
  using RequestType = Request;
  using ResponseType = Response;
};

// Both tables below and the list of handled answers are expanded from the same pack, so a pair
// added to InitMsg is requested and heard without further changes.
template <class... Pairs>
struct Chain {
  using Handles = Messages<typename Pairs::ResponseType...>;

  static void SendAt(size_t index) {
    // Each lambda captures nothing and so converts to a plain function pointer, which lets an
    // index known only at run time pick a request type fixed at compile time. The index must be
    // below the number of pairs, as it is not checked here.
    constexpr void (*kSenders[])() = {[] { InitMsgRequestor::Ask(typename Pairs::RequestType()); }...};
    kSenders[index]();
  }

  // The pair after the one that this answer ends, if there is one.
  static std::optional<size_t> GetRequestMsgType(int32_t responseId) {
    constexpr int32_t kResponseIds[] = {Pairs::ResponseType::kId...};
    // With 23 pairs, the first answer is found at 0 and gives 1. The last is found at 22 and gives
    // 23, which is out of range, so nothing follows. An id that is not in the list gives 24 and
    // ends the same way.
    const size_t next = std::ranges::find(kResponseIds, responseId) - kResponseIds + 1;
    return next < sizeof...(Pairs) ? std::optional(next) : std::nullopt;
  }

  static void SendNextMsg(int32_t responseId) {
    if (const auto next = GetRequestMsgType(responseId)) SendAt(*next);
  }

  // It keeps no position, so an answer that comes twice sends the next request twice. The last answer ends the chain.
  static void On(const Msg::Packet& response) {
    if (!GetRequestMsgType(response.MessageId())) InitMsgRequestor::Destroy();
    SendNextMsg(response.MessageId());
  }
};

// clang-format off
using InitMsg = Chain<
    InitMsgPair<Msg::Explore::NcSyncExploration, Msg::Explore::NsSyncExploration>,
    InitMsgPair<Msg::NcInitMapSigns, Msg::NsInitMapSigns>,
    InitMsgPair<Msg::NcInitTreasures, Msg::NsInitTreasures>,
    InitMsgPair<Msg::NcReqPartInfo, Msg::NsRespondPartInfo>,
    InitMsgPair<Msg::NcReqPartList, Msg::NsRespondPartList>,
    InitMsgPair<Msg::NcInitSubships, Msg::NsInitSubships>,
    InitMsgPair<Msg::NcGetTreasureChestState, Msg::NsTreasureChestState>,
    InitMsgPair<Msg::NcSyncDefenseHeros, Msg::NsSyncDefenseHeros>,
    InitMsgPair<Msg::NcSyncDurable, Msg::NsSyncDurable>,
    InitMsgPair<Msg::NcSyncDefenseReimburse, Msg::NsSyncDefenseReimburse>,
    InitMsgPair<Msg::NcSyncGuide, Msg::NsSyncGuide>,
    InitMsgPair<Msg::NcInitSign, Msg::NsInitSign>,
    InitMsgPair<Msg::NcMonsterCharge, Msg::NsInitMonsterCharge>,
    InitMsgPair<Msg::NcInitQuestionnaire, Msg::NsInitQuestionnaire>,
    InitMsgPair<Msg::NcGetLuckDrawInfos, Msg::NsResponseLuckDrawInfos>,
    InitMsgPair<Msg::NcInitPveInfo, Msg::NsInitPveInfo>,
    InitMsgPair<Msg::NcGetCityViewLevel, Msg::NsCityViewLevel>,
    InitMsgPair<Msg::NcGetUnlockEntrances, Msg::NsUnlockEntrances>,
    InitMsgPair<Msg::NcListGMNotice, Msg::NsListGMNotice>,
    InitMsgPair<Msg::NcSyncUserLeague, Msg::NsSyncUserLeague>,
    InitMsgPair<Msg::NcGetDailyTourCity, Msg::NsDailyTourCity>,
    InitMsgPair<Msg::NcInitRegister, Msg::NsInitRegister>,
    InitMsgPair<Msg::NcSyncGameInit, Msg::NsSyncGameInit>>;
// clang-format on

}  // namespace

void InitMsgRequestor::Init() {
  // The handler has to be in place before the first request leaves, because only an answer that
  // reaches it moves the chain on.
  HotfixMain::NetHelper().AddHandler<InitMsg>();
  InitMsg::SendAt(0);
}

void InitMsgRequestor::Ask(const Msg::Packet& request) { HotfixMain::NetHelper().Send(request); }

void InitMsgRequestor::Destroy() { HotfixMain::NetHelper().RemoveHandler<InitMsg>(); }

}  // namespace velmora
