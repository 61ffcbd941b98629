#include "models/heroes/HeroData.h"

#include "base/Containers.h"
#include "base/Numeric.h"
#include "data/TableMgr.h"
#include "data/rows/DRAttribute.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRStartemplate.h"
#include "messages/Hero.h"

namespace velmora {
namespace {

// The level cap of a hero whose final star is n is the constant of this id plus n.
constexpr int kLevelCapConstant = 175;
// Stops the walk along a chain of rows that a broken table has closed into a ring.
constexpr int kMaxChainLength = 1000;

template <class Row>
float PowerOf(int id) {
  const auto row = TableMgr::FindDataRow<Row>(id);
  return row ? row->Battlepower : 0;
}

// The sum is a float, so each term is added by itself, in the server's order.
void AddItemPowers(float& sum, const std::vector<int>& itemIds) {
  for (const int id : itemIds) {
    if (const auto item = TableMgr::FindDataRow<DRSlgprop>(id); item && id > 0)
      sum += PowerOf<DRAttribute>(item->AttributeId);
  }
}

}  // namespace

HeroData::HeroData(int tableId) : TableId(tableId) {
  const auto row = TableMgr::GetDataRow<DRMainhero>(tableId);
  if (!row) return;
  ConferringId = row->Conferringid;
  StarTempId = row->Starid;
  Attributes = {row->Blood, row->Achieve, row->Intel};
  BattlePower = ComputeBattlePower();
}

HeroData::HeroData(const Msg::PbHero& hero) : TableId(hero.TableId) { UpdateInfo(hero); }

void HeroData::UpdateInfo(const Msg::PbHero& hero) {
  Level = hero.Level;
  Exp = hero.Exp;
  StarTempId = hero.StarTempId;
  ConferringId = hero.ConferringId;
  TitleDeepRandom = hero.TitleDeedRandom;
  LastConferringId = hero.LastConferringId;
  LastTitleDeepRandom = hero.LastTitleDeedRandom;
  Equips = hero.Equips;
  Attributes = hero.Attributes;
  AttributesExt = hero.AttributesExt;
  BattlePower = ComputeBattlePower();
}

int HeroData::Star() const {
  const auto star = TableMgr::FindDataRow<DRStartemplate>(StarTempId);
  return star ? star->Star : 0;
}

int HeroData::GetMaxLv() const {
  auto star = TableMgr::GetDataRow<DRStartemplate>(StarTempId);
  for (int steps = 0; star && star->NextId > 0 && steps < kMaxChainLength; ++steps) {
    star = TableMgr::GetDataRow<DRStartemplate>(star->NextId);
  }
  const auto cap = star ? TableMgr::GetDataRow<DRConstant>(kLevelCapConstant + star->Star) : nullptr;
  return cap ? ToInt(cap->Constant) : 0;
}

bool HeroData::HasEquip(int equipId) const { return Contains(Equips, equipId); }

int HeroData::GetAttrExtByType(int type) const { return IsValidIndex(AttributesExt, type) ? AttributesExt[type] : 0; }

int HeroData::ComputeBattlePower() const {
  const auto hero = TableMgr::GetDataRow<DRMainhero>(TableId);
  if (!hero) return 0;
  float sum = hero->Battlepower;

  if (const auto star = TableMgr::FindDataRow<DRStartemplate>(StarTempId)) {
    sum += star->Battlepower;
    for (const int skill : star->SLGSkill) {
      if (skill != 0 && skill != -1) sum += PowerOf<DRSlgskill>(skill);
    }
    sum += PowerOf<DRSlgskill>(star->BuffSkill);
  }

  // A stage's own power counts only while it is the current one; its items count for ever.
  sum += PowerOf<DRConferringneeditem>(ConferringId);
  for (int id = hero->Conferringid, steps = 0; id > 0 && id != ConferringId && steps < kMaxChainLength; ++steps) {
    const auto stage = TableMgr::FindDataRow<DRConferringneeditem>(id);
    if (!stage) break;
    AddItemPowers(sum, stage->NeedItem);
    id = stage->NextId;
  }
  AddItemPowers(sum, Equips);
  return ToInt(sum);
}

}  // namespace velmora
