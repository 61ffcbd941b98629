#pragma once

#include "messages/LeagueBoard.h"

namespace velmora::sandbox {

// The first ticks after every entry of the board, by which a new entry is known.
int64_t FreeTicks(const Msg::NsDiplomaticMessages& board, int64_t now);

}  // namespace velmora::sandbox
