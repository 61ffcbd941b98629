#include "game/ErrorCodeManager.h"

#include "base/AppStatic.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRMessage.h"
#include "engine/text/Shown.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Session.h"

namespace velmora {
namespace {

// Far beyond any name or figure a toast is filled with; a longer value is cut, so that no toast outgrows the screen.
constexpr int kMaxToastParam = 256;

struct Toasts {
  Signal<const Markup&> onOpen;
};

}  // namespace

void ErrorCodeManager::Init() { HotfixMain::NetHelper().AddHandler<ErrorCodeManager>(); }

void ErrorCodeManager::Destroy() { HotfixMain::NetHelper().RemoveHandler<ErrorCodeManager>(); }

Signal<const Markup&>& ErrorCodeManager::OnOpen() { return AppStatic<Toasts>().onOpen; }

void ErrorCodeManager::ShowMessage(int errorCode) {
  const auto row = TableMgr::GetDataRow<DRMessage>(errorCode);
  ShowMessage(row ? ShownText(row->Key) : ShownText("can't find localization string"));
}

void ErrorCodeManager::On(const Msg::NsError& error) {
  if (error.ErrCode < 0) {
    ShowLocalizedMessage(error.ErrKey);
  } else {
    ShowMessage(error.ErrCode);
  }
}

// The pattern is the game's, but what fills it is anybody's: a captain's name, an alliance's, a line. Each goes in as
// plain text, so that nobody styles a toast that names him.
void ErrorCodeManager::On(const Msg::NsMessage& message) {
  Markup text = Localize(message.MessageKey);
  std::vector<Markup> params;
  for (const std::string& param : message.Params) params.push_back(Shown(ForeignText(param, kMaxToastParam)));
  try {
    text = FormatList(text, params);
  } catch (const FormatError&) {
    // With too few parameters, the bare pattern still tells the player more than nothing.
  }
  ShowMessage(text);
}

}  // namespace velmora
