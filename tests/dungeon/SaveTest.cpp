#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "dungeon/effects/States.h"
#include "dungeon/effects/TransferStates.h"
#include "dungeon/rules/DynamicRandomGroup.h"
#include "dungeon/run/SinglePve.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/Arena.h"
#include "dungeon/support/Bot.h"
#include "support/OddFiles.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;
using enum AttributeDefine;

class SaveTest : public Arena {
 protected:
  SaveTest() { fs::create_directories(m_Folder); }
  ~SaveTest() override { fs::remove_all(m_Folder); }

  void Enter(int darkRoomId) {
    run->Rounds().EnterDarkroom(darkRoomId);
    Settle();
  }

  const fs::path m_Folder = fs::temp_directory_path() / ("velmora-" + NewGuid());
};

TEST_F(SaveTest, LootThatIsStillOnItsWayIsNotLost) {
  Begin();
  Spawn(1090101);
  run->Inputs().SendNextRowToPve();
  run->Update();
  ASSERT_GT(run->EventCount(), 0);
  Reload();
  EXPECT_TRUE(Hero().GetItemFromScrollBag(1090101));
}

TEST_F(SaveTest, AnOpenQuestionIsAskedAgain) {
  Begin();
  const int askerId = Spawn(1140102)->serialId;
  Click(*run->GetEntity(askerId));
  ASSERT_TRUE(Resume(SaveFile::Serialize(*run)));
  const auto& batch = *Data().currentBehaviorGroups.back();
  const auto asker = run->GetEntity(askerId);
  EXPECT_EQ(batch.pveEntity, asker);
  EXPECT_EQ(batch.behaviorGroups, asker->Behaviors().GetBehaviorGroups(BehaviorGroupEvent::Click))
      << "The batch must go on with the asker's own groups.";
  int asked = 0;
  m_Events.Subscribe<InteractivePanelClientEvent>(&asked, [&](const auto&) { ++asked; });
  Settle();
  EXPECT_EQ(asked, 1);

  Answer().Inputs().SendInteractivePanelFinishEventToPve(true, 0);
  Settle();
  EXPECT_EQ(Final(Attack), 53);
  EXPECT_TRUE(Data().currentBehaviorGroups.empty());
}

TEST_F(SaveTest, TheDungeonWaitsIntactBehindADarkRoom) {
  Begin();
  const int harpyId = Spawn(1020006)->serialId;
  Enter(kCaveId);
  Enter(kPasturesId);
  EXPECT_EQ(Data().instanceZoneId, kCaveId);
  EXPECT_EQ(m_Log.Errors().size(), 1u);
  m_Log.Clear();

  Reload();
  Give(1070361);
  run->Rounds().ExitDarkroom();
  Settle();
  EXPECT_FALSE(Data().IsDarkroom);
  EXPECT_EQ(Final(Attack), 54) << "Both states must share the one hero.";
  EXPECT_EQ(run->GetEntity(harpyId)->GetFinalAttribute(DodgeRate), 20);
}

TEST_F(SaveTest, ThePasturesKeepCountAcrossSaves) {
  constexpr int kTreasureId = 1140114;
  Begin({.attack = 100'000});
  Enter(kPasturesId);
  for (int wave = 0; wave < 10; ++wave) {
    ASSERT_EQ(EntityHelper::EnemyCountInVision(Hero()), 12) << "wave " << wave;
    Cast(Hero(), SkillId("TenThousandArrowsSkill"), Hero());
    // Lucky finds would stand in the next wave's way.
    while (const auto find = FindIf(Data().entitiesInBattle,
                                    [](const auto& card) { return card->GetEntityType() == EntityType::Prop; })) {
      run->Board().SendRemoveEntityInBattle(RemoveEntityType::Talk, (*find)->serialId);
      Settle();
    }
    Reload();
    EndTurn();
  }
  EndTurn();
  EXPECT_EQ(EntityHelper::EnemyCountInVision(Hero()), 0);
  EXPECT_EQ(std::ranges::count(Data().entitiesInBattle, kTreasureId, [](const auto& card) { return card->tableId; }),
            1);
}

// Other programs read the file too, so its members are named and laid out alike everywhere.
TEST_F(SaveTest, TheFileNamesTheRunAndItsStateAsEveryReaderExpects) {
  Begin();
  Enter(kCaveId);
  const std::string text = SaveFile::Serialize(*run);
  const auto members = [&](std::string_view indent, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      EXPECT_THAT(text, testing::HasSubstr(Format("\n{0}\"{1}\": ", indent, name))) << name;
    }
  };
  members("\t",
          {"$type", "pveData", "serialId", "tableId", "entityPosition", "campDefine", "remainBetweenLayer", "pveSeed",
           "canUpdateBattle", "EventCount", "m_BakPveData", "m_DarkroomId", "m_ExitDarkroom", "entitySerialId"});
  members("\t\t", {"entitiesInBattle",
                   "heroIdsList",
                   "currentRound",
                   "lastRound",
                   "waitForPlayer",
                   "traits",
                   "entitiesBeforeRealBattle",
                   "dropItemsBeforeRealBattle",
                   "instanceZoneId",
                   "singlePve",
                   "currentBehaviorGroups",
                   "globalDictionary",
                   "globalDynamicRandomGroup",
                   "pveEntitiesInBattleDict",
                   "heroSerialId",
                   "currentRow",
                   "currentDataRow",
                   "currentDataLayer",
                   "ReviveCount",
                   "UserId",
                   "IsDarkroom",
                   "LayerCount",
                   "IsNovicePveKillBoss",
                   "AdditiveDic",
                   "IsClearance",
                   "EnterPveCountPreDay",
                   "DropItemPoss",
                   "heroesNotInBattle",
                   "allHeros"});
  EXPECT_THAT(text, testing::StartsWith("{\n\t\"$type\": \"VelmoraPveCore.Pve, VelmoraPveCore\",\n"));
  EXPECT_THAT(text,
              testing::HasSubstr(
                  R"("$type": "Velmora.Collections.List[[VelmoraPveCore.EntityBase, VelmoraPveCore]], VelmoraBase")"));
  EXPECT_THAT(text, testing::HasSubstr(R"("$type": "Velmora.Collections.Dictionary[[String],[Int32]], VelmoraBase")"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("\"$id\"")));
  EXPECT_EQ(
      std::ranges::count(Split(text, '\n'), "\t\t\t\t\t\"$type\": \"VelmoraPveCore.HeroEntity, VelmoraPveCore\","), 2)
      << "The hero is written with the dungeon and again with the dark room.";
}

TEST_F(SaveTest, FilesOfTheOlderLayoutAreStillRead) {
  Begin();
  Give(1070361);
  std::string text = SaveFile::Serialize(*run);
  // Collections were named by their kind alone, and the bonuses bought were a list of entries.
  for (const auto& [kind, older] : {std::pair{"\"Velmora.Collections.List", "\"VelmoraPveCore.List, VelmoraPveCore\""},
                                    {"\"Velmora.Collections.Dictionary", "\"VelmoraPveCore.Map, VelmoraPveCore\""}}) {
    for (size_t at = text.find(kind); at != std::string::npos; at = text.find(kind, at)) {
      text.replace(at, text.find('"', at + 1) + 1 - at, older);
    }
  }
  const std::string bonuses = R"("AdditiveDic": {)";
  const size_t at = text.find(bonuses);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, text.find('}', at) + 1 - at,
               R"("AdditiveDic": {"$type": "VelmoraPveCore.List, VelmoraPveCore", "$values": [)"
               R"({"$type": "VelmoraPveCore.Entry, VelmoraPveCore", "Key": "Attack", "Value": 4}]})");

  // Nor did they file the properties by source.
  int filed = 0;
  for (size_t at = text.find("\"m_Properties\": {"); at != std::string::npos; at = text.find("\"m_Properties\"", at)) {
    const size_t line = text.rfind('\n', at);
    const std::string close = "\n" + text.substr(line + 1, at - line - 1) + "},";
    text.erase(line, text.find(close, at) + close.size() - line);
    ++filed;
  }
  ASSERT_GT(filed, 1);

  ASSERT_TRUE(Resume(text));
  Settle();
  EXPECT_EQ(Final(Attack), 54);
  EXPECT_EQ(Data().AdditiveDic.at("Attack"), 4);
  EXPECT_EQ(Hero().Attributes().GetAttribute(EffectSource::None, Attack), 50);
  Hero().SetAttribute(Attack, 60);
  EXPECT_EQ(Final(Attack), 64);
}

// Older files wrote an object held in two places once, under an id, and the second time only referred to that id.
TEST_F(SaveTest, AnObjectThatAnOlderFileReferredToIsReadBackAsTheOneItNamed) {
  Begin();
  const auto dummy = Spawn(kDummyId);
  const int dummyId = dummy->serialId;
  ASSERT_TRUE(dummy->AddAttribute(AttackAddByValue, 5, EffectSource::Suit, 7));
  const int attack = dummy->GetFinalAttribute(Attack);

  auto file = nlohmann::ordered_json::parse(SaveFile::Serialize(*run));
  int referred = 0;
  for (auto& entity : file["pveData"]["entitiesInBattle"]["$values"]) {
    if (entity["serialId"] != dummyId) continue;
    auto& filed = entity["m_Properties"]["Suit"][std::to_string(EnumValue(AttackAddByValue))];
    for (auto& listed : entity["m_PropertyList"]["$values"]) {
      if (listed != filed) continue;
      listed = {{"$type", filed["$type"]}, {"$ref", 7}};
      ++referred;
    }
    filed["$id"] = 7;
  }
  ASSERT_EQ(referred, 1);

  ASSERT_TRUE(Resume(file.dump(2)));
  const auto read = run->GetEntity(dummyId);
  ASSERT_TRUE(read);
  const auto& bySource = read->Attributes().GetAllAttributes().at(EffectSource::Suit).at(AttackAddByValue);
  EXPECT_TRUE(Contains(read->Attributes().GetAttributes(), bySource));
  EXPECT_EQ(read->Attributes().GetAttribute(EffectSource::Suit, AttackAddByValue), 5);
  EXPECT_EQ(read->GetFinalAttribute(Attack), attack);
}

// Each state names its strength as its class does; files that named them all `value` still give it back.
TEST_F(SaveTest, EachStateKeepsItsStrengthUnderItsOwnName) {
  using Code = BuffCodeType;
  Begin();
  EntityBase& hero = Hero();
  const std::tuple<Ref<BuffBase>, Code, std::string_view> cases[] = {
      {MakeState<FiringState>(hero, Code::FiringState, 3, 7), Code::FiringState, "Value"},
      {MakeState<ResurrectionState>(hero, Code::ResurrectionState, 0, 7), Code::ResurrectionState, "m_HpAdd"},
      {MakeState<SpellStealState>(hero, Code::SpellStealState, 3, 7), Code::SpellStealState, "m_StealCount"},
      {MakeState<DenseFogState>(hero, Code::DenseFogState, 3, 7), Code::DenseFogState, "m_Value"},
      {MakeState<DamnationState>(hero, Code::DamnationState, 3, 7), Code::DamnationState, "value"},
  };
  for (const auto& [state, code, name] : cases) hero.Buffs().AddBuff(state);
  std::string text = SaveFile::Serialize(*run);
  EXPECT_THAT(text, testing::HasSubstr("\"roundCount\": 3"));
  EXPECT_THAT(text, testing::HasSubstr("\"m_IsInfected\": false"));
  for (const auto& [state, code, name] : cases) {
    const std::string member = Format("\"{0}\": 7", name);
    const size_t at = text.find(member);
    ASSERT_NE(at, std::string::npos) << name;
    if (name != "value") text.replace(at, member.size(), "\"value\": 7");
  }
  ASSERT_TRUE(Resume(text));
  for (const auto& [state, code, name] : cases) {
    const auto read = Hero().Buffs().GetBuffById(EnumValue(code)).As<BuffBase>();
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->value, 7) << name;
  }
}

// A card's groups are filed under the names of the events that start them; files that listed them still give them.
TEST_F(SaveTest, ACardsGroupsAreKeptByTheirEvents) {
  Begin();
  const int askerId = Spawn(1140102)->serialId;
  std::string text = SaveFile::Serialize(*run);
  const std::string dictionary =
      R"("$type": "Velmora.Collections.Dictionary[[VelmoraPveCore.BehaviorGroupEvent, VelmoraPveCore],)"
      R"([Velmora.Collections.List[[VelmoraPveCore.BehaviorGroup, VelmoraPveCore]], VelmoraBase]], VelmoraBase",)";
  const size_t at = text.find(dictionary + "\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_THAT(text, testing::HasSubstr("\"needCheckBuff\": true"));

  // The same groups as one entry of a list.
  const size_t key = text.find('"', at + dictionary.size());
  ASSERT_EQ(text.substr(key, 9), "\"Click\": ");
  const size_t lineStart = text.rfind('\n', at) + 1;
  const std::string close = "\n" + text.substr(lineStart, at - lineStart - 1) + "}";
  const size_t end = text.find(close, key);
  text.insert(end + close.size() - 1, "}]");
  text.replace(at, key + 9 - at,
               "\"$type\": \"" + Archive::TypeNameOf<std::vector<EntityBase::Trigger>>() +
                   "\", \"$values\": [{\"$type\": \"" + Archive::TypeNameOf<EntityBase::Trigger>() +
                   "\", \"event\": " + std::to_string(EnumValue(BehaviorGroupEvent::Click)) + ", \"groups\": ");
  ASSERT_TRUE(Resume(text));
  const auto asker = run->GetEntity(askerId);
  EXPECT_FALSE(asker->Behaviors().GetBehaviorGroups(BehaviorGroupEvent::Click).empty());
  const std::string again = SaveFile::Serialize(*run);
  EXPECT_EQ(again.find(dictionary + "\n"), at) << "It is written in the new layout again.";

  // An event that has no name is written as its number, and read back by it.
  const std::string unnamed = std::string(again).replace(again.find("\"Click\": "), 9, "\"99\": ");
  const auto read = SaveFile::Deserialize(unnamed);
  ASSERT_TRUE(read);
  EXPECT_EQ(SaveFile::Serialize(*read), unnamed);
}

// One property for each source and attribute: a second one takes the first one's place there, while both act. The
// file holds each twice, and what is read must be one object again, or the copy that acts and the copy that is
// found would part.
TEST_F(SaveTest, AnAttributeIsFiledOnceForItsSourceAndReadBackAsOneObject) {
  Begin();
  const auto dummy = Spawn(kDummyId);
  const int dummyId = dummy->serialId;
  const size_t listed = dummy->Attributes().GetAttributes().size();
  const auto first = dummy->AddAttribute(AttackAddByValue, 5, EffectSource::Suit, 7);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->filedUnder, AttackAddByValue);
  EXPECT_EQ(first->effectSourceParam, 7);
  EXPECT_THAT(dummy->Attributes().GetAttributeDefines(), testing::IsSupersetOf({Attack, AttackSubtractByValueToEnemy}));
  EXPECT_EQ(dummy->AddAttribute(AttackAddByValue, 3, EffectSource::Suit, 8),
            dummy->Attributes().GetAllAttributes().at(EffectSource::Suit).at(AttackAddByValue));
  EXPECT_EQ(dummy->Attributes().GetAttribute(EffectSource::Suit, AttackAddByValue), 3);
  EXPECT_EQ(dummy->GetFinalAttribute(Attack), 18) << "Both bonuses act.";
  // A stored attribute is only set, whatever the source; one that the entity lacks is kept apart under the source.
  EXPECT_FALSE(dummy->AddAttribute(HitRate, 50, EffectSource::Suit));
  EXPECT_EQ(dummy->GetAttribute(HitRate), 50);
  EXPECT_TRUE(dummy->AddAttribute(CritRate, 30, EffectSource::Suit));
  EXPECT_EQ(dummy->GetAttribute(CritRate), 0);
  EXPECT_EQ(dummy->Attributes().GetAttribute(EffectSource::Suit, CritRate), 30);
  EXPECT_FALSE(dummy->AddAttribute(MagicDamageAddByValue, 4, EffectSource::Suit));
  EXPECT_EQ(dummy->Attributes().GetAttributes().size(), listed + 3);

  Reload();
  const auto read = run->GetEntity(dummyId);
  for (const auto& [source, properties] : read->Attributes().GetAllAttributes()) {
    for (const auto& [attribute, property] : properties) {
      EXPECT_TRUE(Contains(read->Attributes().GetAttributes(), property))
          << EnumName(source) << " " << EnumValue(attribute);
    }
  }
  read->SetAttribute(HP, 400);
  EXPECT_EQ(Hp(*read), 400);
  EXPECT_EQ(read->GetFinalAttribute(Attack), 18);
  // The older bonus of the source takes the place of the one removed.
  read->Attributes().RemoveAttribute(
      *read->Attributes().GetAllAttributes().at(EffectSource::Suit).at(AttackAddByValue));
  EXPECT_EQ(read->Attributes().GetAttribute(EffectSource::Suit, AttackAddByValue), 5);
  EXPECT_EQ(read->GetFinalAttribute(Attack), 15);

  // Once it leaves the run, none of its properties acts, though its stored values can still be read.
  const std::vector properties = read->Attributes().GetAttributes();
  run->Board().SendRemoveEntityInBattle(RemoveEntityType::Skill, dummyId, true);
  Settle();
  EXPECT_TRUE(read->Attributes().GetAttributes().empty());
  EXPECT_EQ(read->Attributes().GetAttribute(EffectSource::Suit, AttackAddByValue), 5);
  EXPECT_EQ(read->GetAttribute(HP), 400);
  for (const auto& property : properties) {
    EXPECT_FALSE(run->hooks.IsRegistered<IAttributeAddByValue>(*property) ||
                 run->hooks.IsRegistered<IAttributeAddByPercent>(*property) ||
                 run->hooks.IsRegistered<IAttributeSubtractByValue>(*property) ||
                 run->hooks.IsRegistered<IAttributeSubtractByPercent>(*property));
  }
}

TEST_F(SaveTest, APoolKeepsItsCellsInTheirOrderUnderTheirKeys) {
  Begin();
  DynamicRandomGroup pool;
  pool.SetKey("College");
  pool.AddCell({11, 7, 10, 2, 1, 1});
  pool.AddCell({1, 1090101, 5, -1, 1, 1});
  pool.AddCell({11, 7, 99, 99, 1, 1});
  Data().globalDynamicRandomGroup["College"] = pool;
  const std::string text = SaveFile::Serialize(*run);
  ASSERT_THAT(text, testing::HasSubstr("\"11_7\": {"));
  EXPECT_LT(text.find("\"11_7\""), text.find("\"1_1090101\""));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("\"UnitWeight\": 99"))) << "The first cell of a key stays.";

  Reload();
  EXPECT_EQ(SaveFile::Serialize(*run), text);
  DynamicRandomGroup& read = Data().globalDynamicRandomGroup.at("College");
  EXPECT_EQ(read.GetKey(), "College");
  read.ReduceCellMaxNum("1_1090101", 100);
  read.ReduceCellMaxNum("11_7", 2);
  EXPECT_EQ(read.Random(*run, LootGoodsType::Entity), std::vector{1090101}) << "Only the unlimited cell is left.";
}

// A spoiled save may give a pool's cells any figures. The draws go on among the cells that a row could have given,
// and the file is said to be spoiled once.
TEST_F(SaveTest, APoolFromASpoiledSaveDrawsOnlyWhatItsCellsCouldGive) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  constexpr int kScroll = 1090101, kCutlass = 1070361;
  using Cell = DynamicRandomGroup::DynamicRandomCell;
  // A plain entity's, unlimited unless said.
  const auto cell = [](int id, int weight, int left = -1, int most = 1) { return Cell{1, id, weight, left, 1, most}; };
  const auto saveWith = [&](const std::vector<Cell>& cells) {
    DynamicRandomGroup pool;
    pool.SetKey("Spoiled");
    for (const Cell& each : cells) pool.AddCell(each);
    Data().globalDynamicRandomGroup["Spoiled"] = pool;
    return SaveFile::Serialize(*run);
  };
  // How often each id comes out of 60 draws from the pool as it is read back.
  const auto draws = [&](const std::string& text) {
    m_Log.Clear();
    std::map<int, int> counts;
    if (!Resume(text)) return counts;
    EXPECT_THAT(m_Log.Problems(), testing::ElementsAre(testing::HasSubstr("numbers that no run reaches")));
    EXPECT_NO_THROW({
      for (int i = 0; i < 60; ++i) {
        for (const int id : Data().globalDynamicRandomGroup.at("Spoiled").Random(*run, LootGoodsType::Entity))
          ++counts[id];
      }
    });
    return counts;
  };
  struct Case {
    const char* what;
    std::vector<Cell> cells;
    // What the draws give, and of that what they give once only.
    std::set<int> drawn, once;
  };
  const Case kCases[] = {
      {"two weights near the top of an int", {cell(kScroll, kMost), cell(kCutlass, kMost - 1)}, {kScroll, kCutlass}},
      {"a negative weight before the only other", {cell(kScroll, -10), cell(kCutlass, 10)}, {kCutlass}},
      {"a negative weight among others",
       {cell(kScroll, 10), cell(kCutlass, kLeast), cell(kDummyId, 10)},
       {kScroll, kDummyId}},
      {"a draw that would use up more than an int",
       {cell(kScroll, 10, 1, kMost), cell(kCutlass, 10)},
       {kScroll, kCutlass},
       {kScroll}},
      {"a limited cell with less than nothing left",
       {cell(kScroll, 10, kLeast), cell(kCutlass, 10)},
       {kScroll, kCutlass},
       {kScroll}},
  };
  Begin();
  for (const auto& [what, cells, drawn, once] : kCases) {
    SCOPED_TRACE(what);
    std::map<int, int> counts = draws(saveWith(cells));
    std::set<int> given;
    for (const auto& [id, count] : counts) given.insert(id);
    EXPECT_EQ(given, drawn);
    for (const int id : once) EXPECT_EQ(counts[id], 1) << id;
  }

  // Thousands of heavy cells weigh more than a roll can reach; the draws go on among those that it reaches.
  constexpr int kCells = 2200;
  std::string text = saveWith({cell(1, kMost)});
  std::smatch found;
  ASSERT_TRUE(std::regex_search(text, found, std::regex("\"1_1\": \\{[^{}]*\\}")));
  std::string crowd = found.str();
  for (int id = 2; id <= kCells; ++id) {
    crowd += ", " + ReplaceAll(ReplaceAll(found.str(), "\"1_1\"", Format("\"1_{0}\"", id)), "\"UnitId\": 1,",
                               Format("\"UnitId\": {0},", id));
  }
  text.replace(found.position(), found.length(), crowd);
  const std::map<int, int> counts = draws(text);
  EXPECT_GT(counts.size(), 20u) << "The roll must reach all that is kept.";
  ASSERT_FALSE(counts.empty());
  EXPECT_LE(counts.rbegin()->first, kMost / 1'000'000);
}

TEST_F(SaveTest, LookingAtASavedRunLeavesTheRunningOneAlone) {
  Begin();
  Give(1070361);
  const std::string text = SaveFile::Serialize(*run);
  const auto other = SaveFile::Deserialize(text);
  EXPECT_EQ(other->MainData().currentRow, 1);
  EXPECT_EQ(Final(Attack), 54);
  EXPECT_EQ(SaveFile::Serialize(*run), text);
}

TEST_F(SaveTest, TextsThatAreNoRunAreRefused) {
  Begin();
  const std::string good = SaveFile::Serialize(*run);
  const auto with = [&](std::string_view from, std::string_view to) {
    return std::string(good).replace(good.find(from), from.size(), to);
  };
  const std::pair<const char*, std::string> kCases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a foreign class", with("VelmoraPveCore.HeroEntity", "System.Diagnostics.Process")},
      {"an unknown class", with("VelmoraPveCore.HeroEntity", "VelmoraPveCore.Nobody")},
      {"a class that does not fit", with("VelmoraPveCore.HeroEntity", "VelmoraPveCore.BehaviorGroup")},
      {"no hero", with("\"heroSerialId\": 100", "\"heroSerialId\": 5")},
      {"a text for a number", with("\"currentRow\": 1", "\"currentRow\": \"1\"")},
  };
  for (const auto& [what, text] : kCases) EXPECT_FALSE(SaveFile::Deserialize(text)) << what;
}

// A run saved with content that the tables have since lost: a scroll whose skill is gone, and a card and an item whose
// rows are gone. It is resumed, shown, played on and saved again.
TEST_F(SaveTest, ARunWhoseRowsAreGoneIsResumedAndPlayedOn) {
  constexpr int kScrollId = 9000010, kGoneSkillId = 9000011, kCutlassId = 1070361;
  Begin(Crew(), {{"Entity", Format("\n#Id\tCodeType\tAvatarId\tSubType\tSubId\tbehaviorGroupIds\n"
                                   "{0}\t\t1090101\t9\t{1}\t1,1|3,2",
                                   kScrollId, kGoneSkillId)},
                 {"Scroll", Format("\n#Id\tLevel\tType\tUpperLimit\tQualityType\tDecomposePrice\n{0}\t1\t1\t10\t1\t5",
                                   kGoneSkillId)}});
  const int scrollId = Give(kScrollId)->serialId;
  const int cutlassId = Give(kCutlassId)->serialId;
  const int dummyId = Spawn(kDummyId)->serialId;
  std::string text = SaveFile::Serialize(*run);
  for (const int gone : {kDummyId, kCutlassId})
    text = ReplaceAll(text, Format("\"tableId\": {0},", gone), "\"tableId\": 9000099,");

  ASSERT_TRUE(Resume(text));
  EXPECT_NO_THROW({
    Settle();
    EXPECT_EQ(EntityHelper::GetSkillDesc(Hero(), kGoneSkillId), "");
    for (const auto& card : Data().entitiesInBattle) EntityHelper::GetEntityName(card->tableId);
    Answer().Inputs().SendItemCastEventToPve(true, scrollId);
    Settle();
    Answer().Inputs().SendUseSkillEventToPve(true, dummyId);
    Settle();
    Answer().Inputs().SendUnequipItemEventToPve(cutlassId);
    Settle();
    Click(*run->GetEntity(dummyId));
    NextRow();
    EXPECT_TRUE(Resume(SaveFile::Serialize(*run)));
  });
  m_Log.Clear();
}

// What refers to an entity names it by its id. A file whose entities bear ids that no run gives is spoiled; one that
// would give a taken id, or one past the last, to the next entity goes on from above the largest.
TEST_F(SaveTest, EntityIdsThatNoRunGivesAreRefusedAndTheNextIsAboveAll) {
  Begin();
  const int monsterId = Spawn(kDummyId)->serialId;
  const std::string good = SaveFile::Serialize(*run);
  const auto with = [&](const std::regex& field, int value) {
    return std::regex_replace(good, field, Format("$01{0}", value));
  };
  const std::regex monster(Format("(\"serialId\": ){0}\\b", monsterId)), next("(\"entitySerialId\": )[0-9]+");
  // Past the bad ids that no run gives, the monster's own id: the largest taken, which the next must not get again.
  for (const int spoiled : {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), monsterId}) {
    SCOPED_TRACE(spoiled);
    if (spoiled != monsterId) {
      EXPECT_FALSE(SaveFile::Deserialize(with(monster, spoiled)));
    }
    ASSERT_TRUE(Resume(with(next, spoiled)));
    Settle();
    const auto newcomer = Spawn(kDummyId);
    ASSERT_TRUE(newcomer);
    EXPECT_GT(newcomer->serialId, monsterId);
    EXPECT_TRUE(run->GetEntity(monsterId));
    EndTurn();
  }
}

// However often a spoiled save says that a trait repeats its work at once, the run goes on from step to step.
TEST(SavedNumbersTest, ATraitRepeatsItsWorkOnlyAFewTimesAtOnce) {
  const DungeonTables tables;
  Bot bot(3);
  ASSERT_TRUE(bot.Embark(1033000, 3, 6));
  bot.Play(4);
  const std::regex repeats("(\"(m_Count|m_TotalCountOnce|m_CastSkillCount)\": )[0-9]+");
  ASSERT_TRUE(bot.Resume(std::regex_replace(SaveFile::Serialize(*bot.run), repeats, "$012147483647")));
  Bot::Outcome outcome{};
  EXPECT_NO_THROW(outcome = bot.Play(12));
  EXPECT_TRUE(outcome != Bot::Outcome::Playing || bot.Data().currentRow >= 12) << bot.Data().currentRow;
}

// A spoiled save may give the rounds any figures. However near the last int they are, a monster goes on taking its
// turns, and its trait that fires every so many rounds, a few times in all, fires and is gone.
TEST_F(SaveTest, RoundsFromASpoiledSaveGoOnCountingAsInAnyRun) {
  // Every fourth round it casts, three times, and then it is gone.
  constexpr int kMonsterId = 9000003, kFewTimesTrait = 300103, kTurns = 16;
  Begin(Crew(),
        {{"Entity", Format("\n#Id\tSubType\tSubId\tAvatarId\n{0}\t2\t{0}\t1020003", kMonsterId)},
         {"Monstercards", Format("\n#Id\tType\tPropertyRandomType\tPropertyRandomId\tTraitRandomType\tTraitRandomId\n"
                                 "{0}\t1\tAtrribute\t9000002\t7\t{1}",
                                 kMonsterId, kFewTimesTrait)}});
  const int monsterId = Spawn(kMonsterId)->serialId;
  const auto fewTimes = [&] {
    return std::ranges::count(run->GetEntity(monsterId)->GetTraits(), kFewTimesTrait, &TraitBase::tableId);
  };
  ASSERT_EQ(fewTimes(), 1);
  const std::string good = SaveFile::Serialize(*run);
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::pair<const char*, int> kCases[] = {
      {"(currentRound|lastRound)", kMost - 1},
      {"roundLastExecute", kMost},
      {"m_LastCalculateRound", kMost},
      {"m_Index", kMost},
  };
  for (const auto& [fields, spoiled] : kCases) {
    SCOPED_TRACE(fields);
    m_Log.Clear();
    ASSERT_TRUE(
        Resume(std::regex_replace(good, std::regex(Format("(\"{0}\": )-?[0-9]+", fields)), Format("$01{0}", spoiled))));
    EXPECT_THAT(m_Log.Problems(), testing::ElementsAre(testing::HasSubstr("numbers that no run reaches")));
    Settle();
    for (int turn = 0; turn < kTurns; ++turn) EndTurn();
    EXPECT_EQ(fewTimes(), 0);
  }
}

// A spoiled save may give the counts any figures. What is added to one stops at the end of an int: a stack never
// turns negative, a kill never lowers the score, and a collection's leftover is short of its next bonus.
TEST_F(SaveTest, CountsFromASpoiledSaveStopAtTheEndOfAnInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kRuneId = 1080201, kCutlassId = 1070361, kEveryTwoSwords = 200601;
  struct Case {
    const char* what;
    // Spoils the run before it is saved, or the saved text.
    std::function<void()> spoil;
    std::pair<const char*, int> field;
    std::function<void()> act, check;
  };
  int hpMax = 0;
  const Case kCases[] = {
      {"a stack of runes",
       [&] { Give(kRuneId)->count = kMost; },
       {},
       [&] { Give(kRuneId); },
       [&] { EXPECT_EQ(InBag(kRuneId), kMost); }},
      {"the monsters killed",
       [&] { Data().singlePve->MonsterCount = kMost; },
       {},
       [&] { Click(*Spawn(kDummyId)); },
       [&] {
         EXPECT_EQ(Data().singlePve->MonsterCount, kMost);
         EXPECT_GT(Data().singlePve->MonsterInt, 0);
         EXPECT_GT(Data().singlePve->GetIntegral, 0);
       }},
      {"a collection's leftover",
       [&] { EntityHelper::GiveTrait(Hero(), kEveryTwoSwords); },
       {"m_ItemRemainderCount", kMost},
       [&] {
         hpMax = Final(HPMax);
         Give(kCutlassId);
       },
       [&] { EXPECT_EQ(Final(HPMax), hpMax + 2); }},
  };
  for (const auto& [what, spoil, field, act, check] : kCases) {
    SCOPED_TRACE(what);
    Begin({.attack = 100'000});
    spoil();
    Settle();
    std::string text = SaveFile::Serialize(*run);
    if (const auto& [name, value] = field; name) {
      text = std::regex_replace(text, std::regex(Format("(\"{0}\": )-?[0-9]+", name)), Format("$01{0}", value));
    }
    ASSERT_TRUE(Resume(text));
    Settle();
    act();
    check();
  }
}

TEST_F(SaveTest, FilesAreReplacedWhole) {
  Begin();
  const fs::path path = m_Folder / "run.json";
  EXPECT_FALSE(SaveFile::Read(path).run);
  ASSERT_TRUE(SaveFile::Write(*run, path));
  // A second name for the old file, which writing in place would change.
  fs::create_hard_link(path, m_Folder / "old.json");
  NextRow();
  ASSERT_TRUE(SaveFile::Write(*run, path));
  EXPECT_EQ(SaveFile::Read(path).run->MainData().currentRow, 2);
  EXPECT_EQ(SaveFile::Read(m_Folder / "old.json").run->MainData().currentRow, 1);
  EXPECT_TRUE(FileNotices::Take().empty());
}

// The voyage lies in the data folder itself: a second name of a file outside in its place, or a data folder that is
// a link, leads nothing out of it.
TEST_F(SaveTest, AVoyageStaysInsideTheDataFolder) {
  Begin();
  const auto faults = testing_odd_files::DetoursLeadingOut("pve_1.json", [&](const fs::path& root) {
    UseOwnFolders({root});
    return SaveFile::Write(*run, root / "pve_1.json") && SaveFile::Read(root / "pve_1.json").run;
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A run cut to half its length is not resumed, nor deleted: it is kept aside as it was, and the player told.
TEST_F(SaveTest, AFileThatHoldsNoRunIsKeptAsideAndTold) {
  Begin();
  const fs::path path = m_Folder / "pve_7.json";
  const std::string whole = SaveFile::Serialize(*run);
  const std::string cut = whole.substr(0, whole.size() / 2);
  ASSERT_TRUE(WriteFileAtomically(path, cut));
  EXPECT_FALSE(SaveFile::Read(path).run);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ReadFile(m_Folder / "pve_7.json.unreadable"), cut);
  const auto told = FileNotices::Take();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].TextKey, "FileRunUnreadable");
  EXPECT_EQ(told[0].FileName, "pve_7.json.unreadable");

  // The next reader finds no run and says nothing more.
  EXPECT_FALSE(SaveFile::Read(path).run);
  EXPECT_TRUE(FileNotices::Take().empty());
}

TEST_F(SaveTest, ASaveThatFailsKeepsTheLastGoodOneAndSaysSoOnce) {
  Begin();
  const fs::path path = m_Folder / "run.json";
  ASSERT_TRUE(SaveFile::Write(*run, path));
  {
    const SimulatedFullDisk full;
    NextRow();
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(SaveFile::Write(*run, path));
  }
  EXPECT_EQ(SaveFile::Read(path).run->MainData().currentRow, 1);
  EXPECT_EQ(m_Log.Errors().size(), 1u);
  m_Log.Clear();
  auto told = FileNotices::Take();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].TextKey, "PveRunNotSaved");

  // One that goes through settles it, so that the next failure is told again.
  ASSERT_TRUE(SaveFile::Write(*run, path));
  EXPECT_EQ(SaveFile::Read(path).run->MainData().currentRow, 2);
  EXPECT_FALSE(SaveFile::Write(*run, path / "below-a-file"));
  EXPECT_EQ(FileNotices::Take().size(), 1u);
  m_Log.Clear();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve
