// Content that a run names but the tables lack, and inputs that name what is not there: the run reports the item,
// leaves it out and goes on.
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/support/Arena.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;

constexpr int kCutlassId = 1070361;
// Serves as a table id that has no row and, put into heroSerialId, as the id of a hero that is not
// there. The log checks look for its digits, so they must change with it.
constexpr int kNoSuchRow = 9000099;

class MissingContentTest : public Arena {
 protected:
  // The errors so far, which are then forgotten, since the fixture allows none at its end.
  std::vector<std::string> TakeErrors() {
    // Plain auto makes this a copy, so clearing the log does not empty what is returned.
    auto errors = m_Log.Errors();
    m_Log.Clear();
    return errors;
  }
};

TEST_F(MissingContentTest, AnEntityWithoutARowIsMadeWithoutItsRowsBehaviours) {
  Begin();
  // The monster is made and set up by hand, without the board, so Setup itself meets the missing
  // row.
  const auto monster = ClassRegistry::Instance().Create<ItemBase>("DefaultMonster");
  ASSERT_TRUE(monster);
  EXPECT_NO_THROW(monster->Setup(EntitySetupParam(*run, kNoSuchRow)));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("9000099")));
}

TEST_F(MissingContentTest, AnEntityWithoutARowIsNotPlaced) {
  Begin();
  const int before = CountOf(Data().entitiesInBattle);
  EXPECT_FALSE(Spawn(kNoSuchRow));
  EXPECT_EQ(CountOf(Data().entitiesInBattle), before);
  // ElementsAre with one matcher also fails on a second error: the missing row is reported once.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("9000099")));
}

TEST_F(MissingContentTest, AnUnknownItemIsSkippedAndTheOthersAreGivenAndShown) {
  Begin();
  std::vector<std::vector<DistributeItemInfo>> shown;
  m_Events.Subscribe<DistributeItemClientEvent>(
      &shown, [&](const DistributeItemClientEvent& event) { shown.push_back(event.param.itemInfos); });
  // The unknown item stands between two good ones: if the hand-out stopped there, only 1 of the 3
  // cutlasses would arrive.
  run->FireEvent(DistributeItemEvent{
      DistributeItemType::ItemAddToBag, {{kCutlassId, 1}, {kNoSuchRow, 1}, {kCutlassId, 2}}, std::nullopt});
  Settle();

  // A cutlass may be put on instead of going into the bag, so both places are counted, for
  // instance 2 in the bag and 1 worn.
  EXPECT_EQ(InBag(kCutlassId) + (Hero().GetItemFromEquipmentBagByTableId(kCutlassId) ? 1 : 0), 3);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown.front().size(), 2u);
  EXPECT_EQ(shown.front()[0].itemTableId, kCutlassId);
  EXPECT_EQ(shown.front()[1].itemTableId, kCutlassId);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("9000099")));
}

// A command that reaches a run whose hero has left the board, as a late or forged input may, is refused.
TEST_F(MissingContentTest, CommandsThatNeedTheHeroAreRefusedWithoutOne) {
  Begin();
  const auto cutlass = Give(kCutlassId, 2);
  ASSERT_TRUE(cutlass);
  const int id = cutlass->serialId;
  // Only the id is changed; the hero's card is not taken off the board. GetHero then finds nobody,
  // which is what the handlers meet.
  Data().heroSerialId = kNoSuchRow;
  ASSERT_FALSE(run->GetHero());

  run->FireEvent(ItemCastToPveEvent{true, id});
  run->FireEvent(ItemUseToPveEvent{.itemSerialId = id});
  run->FireEvent(ItemEquipToPveEvent{.itemSerialId = id});
  run->FireEvent(ItemUnequipToPveEvent{.itemSerialId = id});
  run->FireEvent(ItemDecomposeToPveEvent{.itemSerialId = id, .count = 1});
  run->FireEvent(SkillDecomposeToPveEvent{.skillSerialId = id, .count = 1});
  run->DeliverQueuedEvents();
  // A refused command must leave no follow-up event waiting either.
  EXPECT_EQ(run->EventCount(), 0);
  EXPECT_THAT(m_Log.Problems(), testing::Contains(testing::HasSubstr("no hero to take")));
}

// So is the answer to a panel that the hero opened.
TEST_F(MissingContentTest, AnswersToPanelsAreRefusedWithoutAHero) {
  constexpr int kComposerId = 1140113, kInlayId = 1140112, kAltarId = 1140117;
  // Each entry pairs the card that opens a panel with the answer sent to it, which is given the
  // cutlass's serial id.
  const std::vector<std::pair<int, std::function<void(PveInputs&, int)>>> panels = {
      {kComposerId,
       [](PveInputs& inputs, int id) {
         inputs.SendComposeItemFinishClientEvent(true, {{0, id}});
       }},
      {kInlayId, [](PveInputs& inputs, int id) { inputs.SendInlayRunewordToItemClientEvent(0, id, true, id); }},
      {kAltarId, [](PveInputs& inputs, int id) { inputs.SendSacrificeItemFinishClientEvent(true, id); }},
  };
  for (const auto& [panelId, answer] : panels) {
    SCOPED_TRACE(panelId);
    // A new run for each panel, so that the bag's count starts afresh.
    Begin();
    const int id = Give(kCutlassId, 2)->serialId;
    Click(*Spawn(panelId));
    // The hero goes only now, after the click that opens the panel. The old id is kept, to be put
    // back before the bag is read.
    const int heroId = std::exchange(Data().heroSerialId, kNoSuchRow);
    answer(Answer().Inputs(), id);
    run->DeliverQueuedEvents();
    Data().heroSerialId = heroId;
    EXPECT_EQ(InBag(kCutlassId), 1);
  }

  const auto flotsam = Spawn(1140135);
  // The choice is taken from the card's own offers, so the answer names a real one and only the
  // hero is lacking.
  const int offered = EntityHelper::GetBehavior<ThreeChooseOneBehavior>(*flotsam)->param->lootWeightIds.front();
  Click(*flotsam);
  const int heroId = std::exchange(Data().heroSerialId, kNoSuchRow);
  Answer().Inputs().SendThreeChooseOneToPveEvent(true, offered);
  run->DeliverQueuedEvents();
  Data().heroSerialId = heroId;
  EXPECT_THAT(Hero().GetScrollBagItems(), testing::IsEmpty());
  EXPECT_THAT(m_Log.Problems(), testing::Contains(testing::HasSubstr("no hero to take the answer")));
}

// The run's own steps that need the hero, reached while none is on the board (a spoiled save, or a hero gone earlier
// in the same step), are skipped, and the log says so.
TEST_F(MissingContentTest, StepsThatNeedTheHeroAreSkippedWithoutOne) {
  constexpr int kStoreId = 1140110, kCollegeId = 1060015, kCompanionId = 1110001, kNewSlotBehaviorId = 1200084;
  // A monster that may leave a lucky find.
  constexpr int kMonsterId = 1020003;
  using Step = std::function<void(MissingContentTest&, EntityBase & card)>;
  // The id is captured by value, since the returned step runs after spawn has returned. The step
  // only sends the event; the loop at the end delivers it.
  const auto spawn = [](int entityId) {
    return [entityId](MissingContentTest& test, EntityBase&) {
      test.run->Board().SendAddEntityInBattle(EntitySetupParam(*test.run, entityId), AddEntityPosition::Front);
    };
  };
  const auto click = [](MissingContentTest&, EntityBase& card) {
    for (const auto& group : card.Behaviors().GetBehaviorGroups(BehaviorGroupEvent::Click)) group->Handle();
  };
  const std::vector<std::pair<std::string, Step>> steps = {
      {"hand-out",
       [](MissingContentTest& test, EntityBase&) {
         test.run->FireEvent(DistributeItemEvent{DistributeItemType::ItemAddToBag, {{kCutlassId, 1}}, std::nullopt});
       }},
      {"pick-up",
       [](MissingContentTest& test, EntityBase& card) {
         test.run->FireEvent(PickupItemEvent{test.run->GetHeroSerialId(), card.serialId});
       }},
      {"click on an item", click},
      {"companion", spawn(kCompanionId)},
      {"store", spawn(kStoreId)},
      {"college", spawn(kCollegeId)},
      {"new profession slot",
       [](MissingContentTest&, EntityBase& card) { EntityHelper::CreateBehavior(card, kNewSlotBehaviorId)->Run(); }},
      {"putting on",
       [](MissingContentTest&, EntityBase& card) { EquipItemBehavior::Create(card, card.serialId)->Run(); }},
      {"taking off",
       [](MissingContentTest&, EntityBase& card) { UnequipItemBehavior::Create(card, card.serialId)->Run(); }},
      {"a monster's death",
       [](MissingContentTest& test, EntityBase&) {
         const EntitySetupParam monster(*test.run, kMonsterId);
         test.run->Board().SendAddEntityInBattle(monster, AddEntityPosition::Front);
         // The monster must be on the board before the damage names it, so its arrival is
         // delivered first. The param already carries the serialId by which it is then found.
         test.run->DeliverQueuedEvents();
         // The monster is named as both source and target, so the blow needs no hero to deal it.
         test.run->Combat().SendAttributeChangeEvent(monster.serialId, monster.serialId, AttributeDefine::HP, 100'000,
                                                     AttributeChangeType::SubtractByValue,
                                                     AttributeChangeReason::Damage());
       }},
      {"the next row",
       [](MissingContentTest& test, EntityBase&) {
         test.Data().waitForPlayer = true;
         test.run->Inputs().SendNextRowToPve();
       }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    Begin();
    const auto card = Spawn(kCutlassId);
    ASSERT_TRUE(card);
    const int heroId = std::exchange(Data().heroSerialId, kNoSuchRow);
    // Whatever the set-up logged is dropped, so the line looked for below comes from the step
    // itself.
    m_Log.Clear();
    // Delivery belongs inside, since a step that only queues an event would throw there.
    EXPECT_NO_THROW({
      step(*this, *card);
      run->DeliverQueuedEvents();
    });
    EXPECT_THAT(m_Log.Problems(), testing::Contains(testing::HasSubstr("no hero")));
    Data().heroSerialId = heroId;
    // The result is dropped: the call is here to empty the log, as the fixture allows no errors at
    // its end.
    TakeErrors();
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve
