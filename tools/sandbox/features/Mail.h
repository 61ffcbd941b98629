#pragma once

#include <optional>
#include <string>

#include "messages/Report.h"

namespace velmora {
struct DRCollectionyard;
}

namespace velmora::sandbox {

class Player;

// Files a mail and tells the client. The head needs its kind, and its sender if it has one; the rest is filled in.
void DeliverMail(Player& player, Msg::PbReportHead head, const Msg::Packet& body);

// A gathering's report: where, how much, and what was found on the way (`finds`) and for finishing (`rewards`).
void ReportGathering(Player& player, const DRCollectionyard& yard, const Msg::PbVector2& pos, int amount,
                     bool isComplete, const std::vector<Msg::PbLootResult>& finds = {},
                     const std::vector<Msg::PbLootResult>& rewards = {});
// The rounds that a fight at sea lasts: those that its record tells, and those that the sea is told it lasted.
constexpr int kFightRounds = 4;
// A hunt's fight, told round by round from its report: what the replay of a report, or of the tutorial's fight, plays.
Msg::PbBattle HuntBattle(const Msg::PbKillMonsterReportBody& body);
// A battle between fleets or cities, told round by round from its report: what the replay of the report plays, and
// of an exercise as it is fought.
Msg::PbBattle ReportBattle(const Msg::PbBattleReportBody& body);
// Both sides hear of a transport: the sender that it sent the goods, the receiver that it received them. Without a
// receiver the goods came back, and only the sender hears of it. A forged amount of gold replaces the real one in the
// reports, whatever it holds.
void ReportTransport(Player& sender, Player* receiver, const std::vector<Msg::PbResource>& goods,
                     const std::optional<std::string>& forgedGold = std::nullopt);

// A letter from one to the other, who both keep it. Who sent it, when, and the head's parameters come from the realm's
// records: the text, the sender's alliance and both portraits.
void Post(Player& sender, Player& receiver, const std::string& text);
// What a new captain finds in the mailbox: a welcome with some gold and fish, which are theirs at once.
void Welcome(Player& player);

}  // namespace velmora::sandbox
