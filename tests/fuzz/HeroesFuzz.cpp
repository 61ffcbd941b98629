// A hero as the server sends it, its level and experience at will: a byte chooses the form that shows it, a piece is
// the hero as gained, and the rest is the hero as the server gives it back after a training, while the training form
// is open. The hero is taken onto a row of the table, so that the forms have something to show.
#include <span>

#include "ShownToPlayer.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "messages/Hero.h"
#include "models/heroes/HeroScreenParams.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
namespace {

Msg::PbHero HeroOf(std::string_view bytes) {
  auto hero = fuzz::Read<Msg::PbHero>(bytes);
  const std::span<const DRMainhero> rows = TableMgr::Rows<DRMainhero>();
  if (!rows.empty() && !TableMgr::FindDataRow<DRMainhero>(hero.TableId)) {
    hero.TableId = rows[static_cast<unsigned>(hero.TableId) % rows.size()].Id;
  }
  return hero;
}

void Show(fuzz::ShownToPlayer& client, fuzz::Pieces& input) {
  const uint8_t choice = input.Byte();
  const Msg::PbHero gained = HeroOf(input.Next());
  Msg::NsHeroGet get;
  get.Hero.Mutable() = gained;
  fuzz::ShownToPlayer::Deliver(get);
  client.m_Player.Advance(0.5f);
  if (choice % 2 == 0) {
    client.Open(UIFormId::HeroTrain, gained.TableId);
    Msg::NsHeroUseExpItem trained;
    trained.Hero.Mutable() = HeroOf(input.Rest());
    trained.Hero.Mutable().TableId = gained.TableId;
    fuzz::ShownToPlayer::Deliver(trained);
  } else {
    client.Open(UIFormId::HeroDetails,
                HeroDetailOpenParam{
                    .HeroId = gained.TableId, .HeroList = {gained.TableId}, .OpenType = OpenHeroDetailType::HeroList});
  }
  client.m_Player.Advance(2);
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  fuzz::ShownToPlayer& client = fuzz::TheClient();
  fuzz::Pieces input({reinterpret_cast<const char*>(data), size});
  client.Play([&] { Show(client, input); });
  return 0;
}
