// Every class that a row or a saved run can name is made, used and saved at least once.
#include "base/Files.h"
#include "base/Strings.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/Arena.h"
#include "dungeon/support/Bot.h"
#include "support/Paths.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

// The dungeons' English texts. A missing key or argument throws.
class DungeonTexts final : public ILocalizedStringHelper {
 public:
  DungeonTexts() {
    // A line is cut at its first " = ", so the text may contain another: "A = B = C" gives the key
    // A and the text "B = C". Lines without it are skipped, and a file that cannot be read throws
    // through value().
    for (const std::string& line : Split(ReadFile(SourceDir() / "content/texts/pve/rows.txt").value(), '\n')) {
      if (const size_t equals = line.find(" = "); equals != line.npos)
        m_Texts[line.substr(0, equals)] = line.substr(equals + 3);
    }
  }

  std::string GetString(std::string_view key, std::span<const FormatArg> args) const override {
    return FormatList(GetRawString(key), args);
  }
  // The map compares plain strings, so a string_view has to be copied into one for each lookup.
  bool HasRawString(std::string_view key) const override { return m_Texts.contains(std::string(key)); }
  std::string GetRawString(std::string_view key) const override { return m_Texts.at(std::string(key)); }

 private:
  std::map<std::string, std::string> m_Texts;
};

// Collects the distinct values of one text column, chosen by a pointer to the row's member. An
// empty cell counts as a name too.
template <class Row>
std::set<std::string> NamedBy(std::string Row::*column) {
  std::set<std::string> names;
  for (const Row& row : TableMgr::Rows<Row>()) names.insert(row.*column);
  return names;
}

// Finds the registered classes that derive from Base by creating one object of each. This relies
// on Create giving null for a class of another base.
template <class Base>
std::set<std::string> ClassesOf() {
  std::set<std::string> names;
  for (const std::string& name : ClassRegistry::Instance().Names()) {
    if (ClassRegistry::Instance().Create<Base>(name)) names.insert(name);
  }
  return names;
}

class ClassesTest : public Arena {
 protected:
  // The helper is shared by the whole process, so the destructor has to take it out again for the
  // tests that follow.
  ClassesTest() { LocalizedString::SetHelper(std::make_unique<DungeonTexts>()); }
  ~ClassesTest() override { LocalizedString::SetHelper(nullptr); }

  // Saves the run, resumes from that text and saves again: anything lost or changed on the way
  // makes the texts differ. The client goes on with the resumed run, so references to cards of the
  // old one should not be used afterwards.
  static void ExpectSavesAlike(TestClient& client) {
    const std::string text = SaveFile::Serialize(*client.run);
    ASSERT_TRUE(client.Resume(text));
    EXPECT_TRUE(SaveFile::Serialize(*client.run) == text);
  }
};

TEST_F(ClassesTest, RowsAndClassesMatch) {
  Begin();
  EXPECT_THAT(NamedBy(&DRPveskill::Codetype), testing::UnorderedElementsAreArray(SkillRegistry::Instance().Names()));
  EXPECT_EQ(NamedBy(&DRCondition::CodeType), ClassesOf<Condition>());
  EXPECT_EQ(NamedBy(&DRBehavior::CodeType), ClassesOf<TableBehavior>());

  std::set<std::string> traits = ClassesOf<TraitBase>();
  // Stealth is only a label. The run makes its own rules, and the other two refuse every row.
  traits.insert("StealthTrait");
  traits.erase("PveDataDefaultTrait");
  traits.erase("AttributeAddByPercentWithHpLessThanPercentEffect");
  traits.erase("AttributeAddByPercentWithRoundTrait");
  EXPECT_THAT(NamedBy(&DRTrait::CodeType), testing::ContainerEq(traits));

  // Checked in one direction only: a named class must exist, but a row may also name none.
  for (const std::string& name : NamedBy(&DREntity::CodeType)) {
    EXPECT_TRUE(name.empty() || ClassRegistry::Instance().Create<IPveEntity>(name)) << name;
  }
}

TEST_F(ClassesTest, EverySkillCanBeDescribedAndCastByEitherSide) {
  Begin();
  for (const DRPveskill& row : TableMgr::Rows<DRPveskill>()) {
    SCOPED_TRACE(row.Codetype);
    Begin();
    const auto dummy = Spawn(kDummyId);
    // Below his usual 800 HP, so that a skill that heals has something to change.
    Hero().SetAttribute(AttributeDefine::HP, 400);
    EXPECT_THAT(EntityHelper::GetSkillDesc(Hero(), row.Id), testing::EndsWith("."));

    const uint64_t before = Digest();
    Cast(Hero(), row.Id, *dummy);
    Cast(*dummy, row.Id, Hero());
    // A skill must leave a trace in the digest or as a buff on either side. The comparison runs
    // both ways, so DevourMonsterSkill must also show nothing here.
    const bool showsNothing = Digest() == before && Hero().GetBuffs().empty() && dummy->GetBuffs().empty();
    EXPECT_EQ(showsNothing, row.Codetype == "DevourMonsterSkill");

    for (const auto& entity : Data().entitiesInBattle) {
      for (const auto& buff : entity->GetBuffs()) EXPECT_THAT(buff->GetDesc(), testing::EndsWith("."));
    }
    EndTurn();
    ExpectSavesAlike(*this);
  }
}

TEST_F(ClassesTest, EveryCardCanBeMetAndEveryItemCarried) {
  Begin();
  for (const DREntity& row : TableMgr::Rows<DREntity>()) {
    const auto type = static_cast<EntityType>(row.SubType);
    if (type == EntityType::Hero || type == EntityType::SinglePve) continue;
    SCOPED_TRACE(row.Id);
    Bot bot(row.Id);
    ASSERT_TRUE(bot.Embark(kArenaId, row.Id, 10));
    bot.run->Board().SendAddEntityInBattle(EntitySetupParam(*bot.run, row.Id), AddEntityPosition::Front);
    bot.Settle();
    // Saved while the card has just been placed, before play can remove it.
    ExpectSavesAlike(bot);
    bot.Play(2);
    if (const auto item =
            FindIf(bot.Hero().GetItemBagItems(), [](const auto& each) { return each->Behaviors().CanUse(); })) {
      bot.run->Inputs().SendUseItemEventToPve((*item)->serialId);
      bot.Play(6);
    }
  }
}

TEST_F(ClassesTest, EveryTraitClassHoldsUpInARun) {
  constexpr size_t kTraitsInOneRun = 8;
  Begin();
  std::map<std::string, int> strongest;
  for (const DRTrait& row : TableMgr::Rows<DRTrait>()) {
    // A hero who blows himself up, or a dungeon's own rule, would tell nothing.
    if (row.Instanceid == 0 && row.CodeType != "SelfDetonateTrait") strongest[row.CodeType] = row.Id;
  }
  // The inner loop moves the iterator, up to eight classes for each run: 20 classes would make
  // runs of 8, 8 and 4. The trace names only the first of them, so the culprit may be any of the
  // next seven in alphabetical order.
  for (auto next = strongest.begin(); next != strongest.end();) {
    SCOPED_TRACE("from " + next->first);
    Bot bot(next->second);
    ASSERT_TRUE(bot.Embark(kFallbackDungeonId, next->second, 3));
    for (size_t i = 0; i < kTraitsInOneRun && next != strongest.end(); ++i, ++next)
      EntityHelper::GiveTrait(bot.Hero(), next->second);
    bot.Play(8);
    ExpectSavesAlike(bot);
    EXPECT_EQ(bot.Play(12), Bot::Outcome::Playing);
  }
}

// A saved run may hold any of these, with any of its members left out.
TEST_F(ClassesTest, EveryEffectAndBehaviourWorksWithoutParameters) {
  for (const std::string& name : ClassRegistry::Instance().Names()) {
    SCOPED_TRACE(name);
    const auto object = ClassRegistry::Instance().Create<RunObject>(name);
    const auto effect = object.As<EffectBase>();
    const auto behavior = object.As<BehaviorBase>();
    if (!effect && !behavior) continue;

    Begin();
    const auto dummy = Spawn(kDummyId);
    if (effect) effect->Setup(*run, dummy->serialId);
    // These are separate checks and not alternatives, so an object goes into every list whose type
    // it has.
    if (const auto trait = object.As<TraitBase>()) dummy->AddTrait(trait);
    if (const auto buff = object.As<IBuff>()) dummy->Buffs().AddBuff(buff);
    if (const auto state = object.As<StateBase>()) dummy->States().AddState(state);
    if (behavior) {
      behavior->Bind(*dummy);
      // Put among the click behaviours so that the click below runs it.
      dummy->Behaviors().AddBehaviors(BehaviorGroupEvent::Click, {behavior});
    }
    Click(*dummy);
    ExpectSavesAlike(*this);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

struct ClassAtTheTop {};
struct ClassOfThisFile {};
template <class T>
struct Holder {};

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve

struct ClassOutsideEveryNamespace {};

namespace velmora::pve {

// The name a class is saved and looked up under is the last part of its full name, whatever kind of name it has.
TEST(ShortTypeNameTest, IsTheLastPartOfTheFullName) {
  const auto expected = [](const std::type_info& type) {
    const std::string name = TypeName(type);
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so "int" stays whole. The last
    // colon counts even inside template arguments: "a::B<c::D>" gives "D>".
    return name.substr(name.rfind(':') + 1);
  };
  for (const std::type_info* type :
       {&typeid(HeroEntity), &typeid(PveData::BahaviorGroupInfo), &typeid(ClassAtTheTop), &typeid(ClassOfThisFile),
        &typeid(Holder<HeroEntity>), &typeid(ClassOutsideEveryNamespace), &typeid(int), &typeid(std::string)}) {
    EXPECT_EQ(ShortTypeName(*type), expected(*type)) << type->name();
  }
}

}  // namespace velmora::pve
