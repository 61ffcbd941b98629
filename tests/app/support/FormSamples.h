#pragma once

#include <vector>

#include "base/UserData.h"
#include "ui/FormId.h"

namespace velmora {

namespace drive {
class GameClient;
class Player;
}  // namespace drive

// The forms of Uidefination that can be opened over the veteran's city.
std::vector<FormId> SampleForms();
// What to open one with, in a client that is logged in as the veteran.
UserData SampleFor(FormId form);
// Gives the veteran a battle, a hunt, a notice and letters from Bonny, with their bodies held, as after a read of each,
// so that the samples of the report and letter forms have something to show.
void ReceiveSampleMail(drive::GameClient& client, drive::Player& player);
// Has Mara, the chat sample's partner, write to the veteran, so that the private channel has a line to show.
void ReceiveSampleChat(drive::GameClient& client, drive::Player& player);
// Sends one of the veteran's teams to stand in Wren's city, so that the recall form's sample has a fleet to show.
void SendSampleReinforcement(drive::GameClient& client, drive::Player& player);
// Has the veteran lose a defence of the city, so that the relief form's sample has the Admiralty's relief to show.
void LoseSampleDefence(drive::GameClient& client, drive::Player& player);

}  // namespace velmora
