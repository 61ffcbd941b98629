/*
 * Follows a hero's row to its avatar card, whose UR picks the value in the level's Command list.
 */
#include "data/HeroUtil.h"

#include "data/TableMgr.h"
#include "data/rows/HeroRows.h"

namespace velmora {

int HeroUtil::GetHeroCommmandNum(int heroTable, int heroLevel) {
  const auto hero = TableMgr::GetDataRow<DRMainhero>(heroTable);
  if (!hero) return 0;
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(hero->Avatarid);
  if (!card) return 0;
  const auto level = TableMgr::GetDataRow<DRHerolevelup>(heroLevel);
  if (!level || card->UR < 1 || card->UR > std::ssize(level->Command)) return 0;
  // UR counts from 1: a UR of 3 reads Command[2].
  return level->Command[card->UR - 1];
}

}  // namespace velmora
