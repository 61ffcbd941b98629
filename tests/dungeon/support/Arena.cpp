/*
 * Gives a test a small dungeon of its own and lets it act there one input at a time. Begin
 * installs the tables and starts a run from a fixed seed. The actions after it send their input
 * and then settle, so that a test looks at a run that has come to rest.
 */
#include "dungeon/support/Arena.h"

#include "dungeon/save/SaveFile.h"

namespace velmora::pve {

void Arena::Begin(Crew crew, DungeonTables::ExtraRows extraRows) {
  // Tables from an earlier call stay unless this one brings rows. emplace destroys the old set
  // before it builds the new one, so the old destructor's reset of TableMgr comes first and cannot
  // undo the new installation.
  if (!m_Tables || !extraRows.empty()) {
    extraRows["Entity"] +=
        "\n#Id\tSubType\tSubId\tAvatarId\n9000001\t3\t9000001\t1033000\n9000002\t2\t9000002\t1020003";
    extraRows["Instance"] += "\n#Id\tFloorNum\n9000001\t100";
    extraRows["Monstercards"] += "\n#Id\tType\tPropertyRandomType\tPropertyRandomId\n9000002\t1\tAtrribute\t9000002";
    extraRows["Mazeattributes"] += "\n#Id\tattributeDefine\n9000002\t5,1000|4,1000|2,10";
    m_Tables.emplace(extraRows);
  }
  tips.clear();
  ASSERT_TRUE(Start({.instanceZoneId = kArenaId,
                     .heroIds = {kFirstCaptainId},
                     .blood = crew.hp,
                     .attack = crew.attack,
                     .intelligence = crew.intelligence,
                     .captainStar = kNoGift},
                    kSeed));
  Settle();
  m_Stream = Random(kSeed);
}

Ref<EntityBase> Arena::Spawn(int entityId) {
  const EntitySetupParam setup(*run, entityId);
  run->Board().SendAddEntityInBattle(setup, AddEntityPosition::Front);
  Settle();
  return run->GetEntity(setup.serialId);
}

Ref<ItemBase> Arena::Give(int itemId, int count) {
  run->Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, itemId, {}, count);
  Settle();
  const auto stacks = Hero().GetItemFromItemBagByTableId(itemId);
  if (!stacks.empty()) return stacks.front();
  const auto worn = Hero().GetItemFromEquipmentBagByTableId(itemId);
  return worn ? worn : Hero().GetItemFromScrollBag(itemId);
}

void Arena::Click(const EntityBase& card) {
  run->Inputs().SendClickItemEventToPve(card.serialId);
  Settle();
}

void Arena::Cast(const EntityBase& caster, int skillId, const EntityBase& target) {
  run->Combat().SendUseSkillEvent(caster.serialId, target.serialId, skillId, SkillSource::Scroll, -1);
  Settle();
}

void Arena::EndTurn() {
  Data().waitForPlayer = false;
  Settle();
}

void Arena::NextRow() {
  run->Inputs().SendNextRowToPve();
  Settle();
}

void Arena::Reload() {
  ASSERT_TRUE(Resume(SaveFile::Serialize(*run)));
  Settle();
}

Pve& Arena::Answer() {
  Data().waitForPlayer = true;
  return *run;
}

int Arena::SkillId(std::string_view className) {
  for (const DRPveskill& row : TableMgr::Rows<DRPveskill>()) {
    if (row.Codetype == className) return row.Id;
  }
  throw ClientCoreException(Format("No row names {0}.", className));
}

// One more draw is made, and looked for in a copy of the stream.
int Arena::Draws() {
  // If the run drew 3 times since the last count, this draw is the 4th: the copy passes 3 other
  // values before it meets the same one, and 3 is returned. Both streams then stand behind this
  // draw, so the next count leaves it out. The wide range makes chance matches rare.
  constexpr int kRange = 1'000'000'000;
  const int next = run->Random(0, kRange - 1);
  for (int skipped = 0; skipped < 10'000; ++skipped) {
    if (m_Stream.Next(kRange) == next) return skipped;
  }
  return -1;
}

}  // namespace velmora::pve
