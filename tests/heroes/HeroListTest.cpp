#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "heroes/HeroCardIds.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The hero list, with cards whose ids are not the heroes' own, so that one read for the other shows.
using HeroListTest = hero_card_ids::Fixture;

// Each card shows its hero's name, level and portrait, the rarest heroes first.
TEST_F(HeroListTest, EachCardShowsItsHeroTheRarestFirst) {
  Open(UIFormId::HeroList);
  m_Player.ExpectText("HeroList/Grid/#1/HeroName_Text", "Queen Ysolde");
  m_Player.ExpectText("HeroList/Grid/#1/LabLv", "Lv.10");
  m_Player.ExpectPicture("HeroList/Grid/#1/IconParent/Hero_img", "*/HeroCard/Hero16.png");
  m_Player.ExpectText("HeroList/Grid/#6/HeroName_Text", "Isaura Vane");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
