/*
 * Checks how a fleet's capacity is shared among three kinds of soldiers, first by each quick rule
 * and then by hand.
 */
#include <gmock/gmock.h>

#include "world/march/SoldierChoice.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Rule = SoldierChoice::Rule;
using testing::ElementsAre;

SoldierChoice Garrison(int capacity) {
  // Each kind leads in one measure, 101 in speed, 203 in level and 302 in load, so a rule that
  // ranks by another's measure gives other amounts.
  SoldierChoice choice({{.ArmyId = 101, .AmountMax = 50, .ArmyLevel = 1, .ArmyWeight = 5, .ArmySpeed = 3},
                        {.ArmyId = 203, .AmountMax = 30, .ArmyLevel = 3, .ArmyWeight = 7, .ArmySpeed = 1},
                        {.ArmyId = 302, .AmountMax = 20, .ArmyLevel = 2, .ArmyWeight = 9, .ArmySpeed = 2}});
  choice.SetCapacity(capacity);
  return choice;
}

std::vector<int> Amounts(const SoldierChoice& choice) {
  std::vector<int> amounts;
  for (const auto& row : choice.Rows()) amounts.push_back(row.SelectedAmount);
  return amounts;
}

TEST(SoldierChoice, EachRuleFillsTheFleet) {
  // An even spread of 90 is 30 a kind, but 302 has only 20 and 203 is full at 30, so 101 takes the
  // spare 10 and sends 40.
  const std::tuple<Rule, int, std::vector<int>> cases[] = {
      {Rule::EvenSpread, 60, {20, 20, 20}},  {Rule::EvenSpread, 90, {40, 30, 20}}, {Rule::EvenSpread, 2, {1, 1, 0}},
      {Rule::EvenSpread, 500, {50, 30, 20}}, {Rule::EvenSpread, 0, {0, 0, 0}},     {Rule::MostLoad, 40, {0, 20, 20}},
      {Rule::HighestLevel, 40, {0, 30, 10}}, {Rule::Fastest, 60, {50, 0, 10}}};
  for (const auto& [rule, capacity, expected] : cases) {
    SoldierChoice choice = Garrison(capacity);
    choice.QuickSelect(rule);
    EXPECT_EQ(Amounts(choice), expected) << static_cast<int>(rule) << " for " << capacity;
  }
}

TEST(SoldierChoice, NeverHoldsMoreThanTheFleetEvenAfterASwitchToASmallerOne) {
  SoldierChoice choice = Garrison(60);
  for (const int id : {101, 203, 302}) choice.Select(id, 1000);
  EXPECT_THAT(Amounts(choice), ElementsAre(50, 10, 0));
  choice.SetCapacity(45);
  EXPECT_THAT(Amounts(choice), ElementsAre(45, 0, 0));
  // Kinds cut to zero drop out of the selection, though they keep their rows.
  EXPECT_EQ(choice.Selected().size(), 1u);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
