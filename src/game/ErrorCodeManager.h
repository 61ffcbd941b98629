#pragma once

#include <string>
#include <string_view>

#include "base/Signal.h"
#include "core/services/localization/Localize.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"

namespace velmora {

enum class ErrorCode : int32_t;

// Short notices in one toast line over the screens: the server's, and any screen's own.
class ErrorCodeManager {
 public:
  // From now on the server's notices are shown too.
  static void Init();
  static void Destroy();

  // The text of the code's row in the table Message.
  static void ShowMessage(int errorCode);
  static void ShowMessage(ErrorCode errorCode) { ShowMessage(static_cast<int>(errorCode)); }
  static void ShowMessage(const ShownText& text) { OnOpen().Invoke(text.AsMarkup()); }
  template <class... Args>
  static void ShowLocalizedMessage(std::string_view key, const Args&... args) {
    ShowMessage(Localize(key, args...));
  }

  // The toast line listens here.
  static Signal<const Markup&>& OnOpen();

  using Handles = Messages<Msg::NsError, Msg::NsMessage>;
  static void On(const Msg::NsError& error);
  static void On(const Msg::NsMessage& message);
};

}  // namespace velmora
