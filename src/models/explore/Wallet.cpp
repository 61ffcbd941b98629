/*
 * Keeps the player's cash at the amount the server last sent. A sync sets it silently; a trade
 * also reports to analytics and then fires the update event.
 */
#include "models/explore/Wallet.h"

#include "base/AppStatic.h"
#include "messages/Explore.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

struct Purse {
  int64_t Cash = 0;
};

}  // namespace

int64_t& Wallet::Cash() { return AppStatic<Purse>().Cash; }

void Wallet::On(const Msg::Explore::NsSyncExploration& message) { Cash() = message.Cash; }

void Wallet::On(const Msg::Explore::NsTrade& message) {
  Cash() = message.Cash;
  Analytics::SendEvent("custom_action_trade");
  WalletUpdateEvent::Fire();
}

}  // namespace velmora
