// The posts of an alliance's board, from other alliances and their members, as the board gets them while it is open.
#include "ShownToPlayer.h"
#include "messages/LeagueBoard.h"
#include "social/alliance/LeagueMessageFormController.h"
#include "ui/ids/social/Alliance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  fuzz::ShownToPlayer& client = fuzz::TheClient();

  const auto board = LeagueMessageFormController::Sample();
  auto posts = fuzz::Read<Msg::NsDiplomaticMessages>({reinterpret_cast<const char*>(data), size});
  posts.LeagueId = board.LeagueId;
  client.Play([&] {
    client.Open(UIFormId::LeagueMessage, board);
    fuzz::ShownToPlayer::Deliver(posts);
    client.m_Player.Advance(1);
  });
  return 0;
}
