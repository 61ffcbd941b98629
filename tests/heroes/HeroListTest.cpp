#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "heroes/HeroCardIds.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

// The hero list, with cards whose ids are not the heroes' own, so that one read for the other shows.
class HeroListTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SetTable<DRMainhero>(hero_card_ids::Offset(SampleTable("mainhero.txt"), 1));
    SetTable<DRAvatarcards>(hero_card_ids::Offset(SampleTable("avatarcards.txt"), 0));
  }
};

// Each card shows its hero's name, level and portrait, the rarest heroes first.
TEST_F(HeroListTest, EachCardShowsItsHeroTheRarestFirst) {
  Open(UIFormId::HeroList);
  m_Player.ExpectText("HeroList/Grid/#1/HeroName_Text", "Queen Ysolde");
  m_Player.ExpectText("HeroList/Grid/#1/LabLv", "Lv.10");
  m_Player.ExpectPicture("HeroList/Grid/#1/IconParent/Hero_img", "*/HeroCard/Hero16.png");
  m_Player.ExpectText("HeroList/Grid/#6/HeroName_Text", "Isaura Vane");
}

}  // namespace
}  // namespace velmora
