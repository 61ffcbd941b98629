#pragma once

#include "messages/Report.h"

namespace velmora::sandbox {

class Player;

// Files a mail and tells the client. The head needs its kind, and its sender if it has one; the rest is filled in.
void DeliverMail(Player& player, Msg::PbReportHead head, const Msg::Packet& body);

}  // namespace velmora::sandbox
