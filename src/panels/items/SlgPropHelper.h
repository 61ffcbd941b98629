#pragma once

#include "base/Trackable.h"
#include "data/ErrorCode.h"
#include "messages/Forward.h"

namespace velmora {

class Image;
class Text;

// The cost of an action that takes items. A player who owns too few pays for all of them in a currency instead.
// Nothing is consumed here: the server charges.
class SlgPropHelper {
 public:
  // Shows the cost on those elements that are given, and tells whether the player can pay.
  static bool CostSlgprop(int tableId, int num, const Handle<Image>& image, const Handle<Text>& typeText,
                          const Handle<Text>& numText);
  // Tells a player who cannot pay what is short.
  static bool CostSlgprop(int tableId, int num);
  // Whether the player can pay, without a word to him.
  static bool CanPay(int tableId, int num);
  static ErrorCode GetNotEntoghtErrorCode(Msg::EMoneyType type);
};

}  // namespace velmora
