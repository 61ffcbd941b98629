// The names that the king cities show, from other players and their alliances: the great king's notice, the king and
// his alliance on the city's card, the holders of the ranks, and those who have received the king's packs. A byte
// chooses the form, and the rest is the server's message. The card, the ranks and the packs read the model as they
// open, so their message comes first; the notice follows the model, so its message comes while it is open.
#include <functional>
#include <span>

#include "ShownToPlayer.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRKingcitygivereward.h"
#include "data/rows/DRKingcityrank.h"
#include "messages/KingCity.h"
#include "models/world/KingCityRankParam.h"
#include "ui/ids/world/Kingcity.h"
#include "world/kingcity/KingCityInfoFormController.h"
#include "world/kingcity/KingCityNoticeFormController.h"
#include "world/kingcity/KingCityRewardListFormController.h"

namespace velmora {
namespace {

// Random ids seldom name a row: one that names none is taken onto one of the table's, so that the form shows the
// record.
template <class Row>
int RowOf(int id) {
  const std::span<const Row> rows = TableMgr::Rows<Row>();
  if (rows.empty() || TableMgr::FindDataRow<Row>(id)) return id;
  return rows[static_cast<unsigned>(id) % rows.size()].Id;
}

void HeldCities(Msg::NsKingCityInfo& message) {
  for (Msg::PbKingCityInfo& city : message.Info) {
    city.KingCityId = RowOf<DRKingcity>(city.KingCityId);
    if (city.Uid == 0) city.Uid = 1;
  }
}

void HeldRanks(Msg::NsKingCityRank& message) {
  for (Msg::PbKingCityRankUserInfo& holder : message.Info) holder.RankId = RowOf<DRKingcityrank>(holder.RankId);
}

void GivenPacks(Msg::NsKingCityReward& message) {
  for (Msg::KingCityRewardInfo& pack : message.Info) pack.RewardId = RowOf<DRKingcitygivereward>(pack.RewardId);
}

template <class Message>
void Deliver(std::string_view bytes, void (*patch)(Message&)) {
  auto message = fuzz::Read<Message>(bytes);
  if (patch) patch(message);
  fuzz::ShownToPlayer::Deliver(message);
}

void Show(fuzz::ShownToPlayer& client, uint8_t choice, std::string_view bytes) {
  switch (choice % 4) {
    case 0:
      Deliver<Msg::NsKingCityInfo>(bytes, &HeldCities);
      client.Open(UIFormId::KingCityInfo, KingCityInfoFormController::Sample());
      break;
    case 1:
      client.Open(UIFormId::KingCityNotice, KingCityNoticeFormController::Sample());
      Deliver<Msg::NsKingCityNotice>(bytes, nullptr);
      break;
    case 2:
      Deliver<Msg::NsKingCityRank>(bytes, &HeldRanks);
      client.Open(UIFormId::KingCityRank, KingCityRankParam{});
      break;
    default:
      Deliver<Msg::NsKingCityReward>(bytes, &GivenPacks);
      client.Open(UIFormId::KingCityRewardList, KingCityRewardListFormController::Sample());
      break;
  }
  client.m_Player.Advance(1);
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  fuzz::ShownToPlayer& client = fuzz::TheClient();

  fuzz::Pieces input({reinterpret_cast<const char*>(data), size});
  const uint8_t choice = input.Byte();
  const std::string_view message = input.Rest();
  client.Play([&] { Show(client, choice, message); });
  return 0;
}
