#include "game/ErrorCodeManager.h"

#include "base/AppStatic.h"
#include "data/TableMgr.h"
#include "data/rows/DRMessage.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Session.h"

namespace velmora {
namespace {

struct Toasts {
  Signal<const std::string&> onOpen;
};

}  // namespace

void ErrorCodeManager::Init() { HotfixMain::NetHelper().AddHandler<ErrorCodeManager>(); }

void ErrorCodeManager::Destroy() { HotfixMain::NetHelper().RemoveHandler<ErrorCodeManager>(); }

Signal<const std::string&>& ErrorCodeManager::OnOpen() { return AppStatic<Toasts>().onOpen; }

void ErrorCodeManager::ShowMessage(int errorCode) {
  const auto row = TableMgr::GetDataRow<DRMessage>(errorCode);
  ShowMessage(row ? row->Key.ToString() : "can't find localization string");
}

void ErrorCodeManager::On(const Msg::NsError& error) {
  if (error.ErrCode < 0) {
    ShowLocalizedMessage(error.ErrKey);
  } else {
    ShowMessage(error.ErrCode);
  }
}

void ErrorCodeManager::On(const Msg::NsMessage& message) {
  std::string text = Localize(message.MessageKey);
  try {
    text = FormatList(text, message.Params);
  } catch (const FormatError&) {
    // With too few parameters, the bare pattern still tells the player more than nothing.
  }
  ShowMessage(text);
}

}  // namespace velmora
