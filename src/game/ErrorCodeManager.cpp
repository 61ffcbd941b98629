#include "game/ErrorCodeManager.h"

#include "base/AppStatic.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRMessage.h"
#include "engine/text/RichText.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Session.h"

namespace velmora {
namespace {

// Far beyond any name or figure a toast is filled with; a longer value is cut, so that no toast outgrows the screen.
constexpr int kMaxToastParam = 256;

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

// The pattern is the game's, but what fills it is anybody's: a captain's name, an alliance's, a line. Each goes in as
// plain text, so that nobody styles a toast that names him.
void ErrorCodeManager::On(const Msg::NsMessage& message) {
  std::string text = Localize(message.MessageKey);
  std::vector<std::string> params;
  for (const std::string& param : message.Params)
    params.push_back(RichText::Escape(TidyForeignText(param, kMaxToastParam)));
  try {
    text = FormatList(text, params);
  } catch (const FormatError&) {
    // With too few parameters, the bare pattern still tells the player more than nothing.
  }
  ShowMessage(text);
}

}  // namespace velmora
