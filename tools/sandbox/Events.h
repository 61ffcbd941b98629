// What features tell each other about a player, through Realm::Raise and Realm::Listen.
#pragma once

#include <cstdint>

#include "data/rows/Forward.h"
#include "messages/Forward.h"

namespace velmora::sandbox {

// Give the new character what it starts with. Player::IsVeteran says how much.
struct Created {};

// The snapshot is about to be taken from Player::Info: the last chance to bring that up to date.
struct LoggingIn {};

// The client has finished its initial sync and is ready for any push.
struct Entered {};

// The connection is gone.
struct Left {};

// An item takes time off a queue. The feature that owns queues of this type moves its deadline and sets Applied.
struct SpeedUp {
  Msg::ESpeedUpTypeEnum Type;
  int64_t Target;  // As NcUseItem's marchId.
  int64_t Ticks;
  bool& Applied;
  int Percent = 0;  // A march item takes this share of the time left instead.
};

// The day has turned for the player, at midnight or by the command `midnight`: daily counts start again.
struct DayTurned {};

// A dungeon run has ended, on the row that it reached: that many rooms count as cleared today.
struct RunEnded {
  int Rows;
};

// A fleet has gathered this amount of goods at sea.
struct Gathered {
  Msg::EMoneyType Goods;
  int Amount;
};

// The player's power has grown by this much.
struct PowerGained {
  int Amount;
};

// A product of the store has been paid for and delivered.
struct Recharged {
  const DRRechargetable& Product;
};

}  // namespace velmora::sandbox
