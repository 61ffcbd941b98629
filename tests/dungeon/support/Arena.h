#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dungeon/Rules.h"
#include "dungeon/support/DungeonTables.h"
#include "dungeon/support/TestClient.h"
#include "support/LogCapture.h"

namespace velmora::pve {

// A hero without gifts in an empty dungeon, for tests that set the board up themselves.
class Arena : public testing::Test, public TestClient {
 protected:
  static constexpr int kSeed = 7;
  static constexpr int kArenaId = 9000001;
  // An ordinary monster with 10 attack and 1000 HP that drops nothing.
  static constexpr int kDummyId = 9000002;

  struct Crew {
    int hp = 800;
    int attack = 50;
    int intelligence = 100;
  };

  // A test may begin several times. Tables must not be among the extra rows twice.
  void Begin(Crew crew, DungeonTables::ExtraRows extraRows = {});
  void Begin() { Begin(Crew()); }
  void TearDown() override { EXPECT_THAT(m_Log.Errors(), testing::IsEmpty()); }

  // Each of these lets the run come to rest.
  Ref<EntityBase> Spawn(int entityId);
  Ref<ItemBase> Give(int itemId, int count = 1);
  void Click(const EntityBase& card);
  void Cast(const EntityBase& caster, int skillId, const EntityBase& target);
  void EndTurn();
  void NextRow();
  // Saves the run, and goes on with what was read back.
  void Reload();

  // What a panel does before it answers.
  Pve& Answer();
  static int SkillId(std::string_view className);
  static int Hp(EntityBase& entity) { return entity.GetFinalAttribute(AttributeDefine::HP); }
  int Final(AttributeDefine attribute) const { return Hero().GetFinalAttribute(attribute); }
  int InBag(int itemId) const { return Hero().GetItemCountFromItemBagByTableId(itemId); }
  // How often the run's main stream was drawn since the last call, or since Begin.
  int Draws();

  LogCapture m_Log;

 private:
  std::optional<DungeonTables> m_Tables;
  Random m_Stream{kSeed};
};

}  // namespace velmora::pve
