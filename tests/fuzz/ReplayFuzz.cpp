// A battle record, as another player's fight leaves it, played in the replay for twenty seconds and closed.
#include "ShownToPlayer.h"
#include "messages/Battle.h"
#include "models/world/ReplayBattleParam.h"
#include "ui/ids/social/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  fuzz::ShownToPlayer& client = fuzz::TheClient();
  const auto battle = fuzz::Read<Msg::PbBattle>({reinterpret_cast<const char*>(data), size});
  client.Play([&] {
    client.Open(UIFormId::ReplayBattle,
                ReplayBattleParam{.BattlePb = MakeRef<const Msg::PbBattle>(battle), .MailId = 1, .TotalNum = 100});
    client.m_Player.Advance(20);
  });
  return 0;
}
