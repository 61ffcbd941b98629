// What comes round with the clock: the sign-in calendar and the chests for being online.
#include "messages/Daily.h"

#include "data/rows/DROnlinecollectionbox.h"
#include "data/rows/DROnlinecollectionboxnum.h"
#include "data/rows/DRSign.h"
#include "data/rows/DRSigntotle.h"
#include "data/rows/DRSlgprop.h"
#include "messages/Item.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Daily.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

struct Chests {
  int64_t LastClaim = 0;
  int Claims = 0;
  int LastBox = 0;
  VELMORA_SAVED(LastClaim, Claims, LastBox)
};

Calendar& ThisMonth(Player& player) {
  Calendar& calendar = player.State<Calendar>();
  const int month = Today(player).Month();
  if (calendar.Month != month)
    calendar = {.Month = month, .DaysAhead = calendar.DaysAhead, .SecondsAhead = calendar.SecondsAhead};
  return calendar;
}

Ptr<const DRSign> DayRow(int day) {
  for (const DRSign& row : Rows<DRSign>()) {
    if (row.DayNum == day) return &row;
  }
  return nullptr;
}

// The veteran has signed in today already, so that the calendar does not open by itself at every login.
void SignTheVeteranIn(Player& player, const Created&) {
  if (!player.IsVeteran) return;
  if (const auto today = DayRow(Today(player).Day())) ThisMonth(player).Signed.insert(today->Id);
}

NsInitSign ShowCalendar(Player& player, const NcInitSign&) {
  const Calendar& calendar = ThisMonth(player);
  const DateTime today = Today(player);
  NsInitSign answer({.Day = today.Day(), .CreateTicks = player.Info.CreateTick, .Month = calendar.Month});
  for (const DRSign& day : Rows<DRSign>()) {
    if (day.DayNum > DateTime::DaysInMonth(today.Year(), today.Month())) continue;
    answer.Signs.push_back(PbSign({.Id = day.Id, .Received = calendar.Signed.contains(day.Id), .Day = day.DayNum}));
  }
  for (const DRSigntotle& box : Rows<DRSigntotle>()) {
    answer.SignBox.push_back(PbSignBox({.Id = box.Id, .Received = calendar.OpenedBoxes.contains(box.Id)}));
  }
  return answer;
}

// A plain sign-in is for today only, and free. A day that has passed is made up only when the player asked to make it
// up, having seen the price: a client whose calendar is a day behind signs nothing for diamonds by mistake.
NsSign Sign(Player& player, int id, bool isMakeUp) {
  const DRSign& day = Row<DRSign>(id);
  const int today = Today(player).Day();
  Require(day.DayNum <= today && !ThisMonth(player).Signed.contains(id), "That day cannot be signed.");
  Require(isMakeUp || day.DayNum == today, "That day has passed: it can only be made up.");
  if (day.DayNum < today) Charge(player, EMoneyType::MtDiamond, day.SignPrice);
  ThisMonth(player).Signed.insert(id);
  GrantLoot(player, day.RewardType, day.RewardID);
  return NsSign({.Id = id});
}

// A player at the game when the day turns sees the new day's calendar, and the day that his first week has reached.
void TurnTheDay(Player& player) {
  player.Push(ShowCalendar(player, NcInitSign()));
  TurnTheSevenDays(player);
}

NsOpenSignBox OpenBox(Player& player, const NcOpenSignBox& request) {
  const DRSigntotle& box = Row<DRSigntotle>(request.Id);
  Require(CountOf(ThisMonth(player).Signed) >= box.DayNum, "Too few days are signed.");
  Require(ThisMonth(player).OpenedBoxes.insert(box.Id).second, "The box is open.");
  GrantLoot(player, box.RewardType, box.RewardID);
  return NsOpenSignBox({.Id = box.Id});
}

const DROnlinecollectionbox& NextBox(Player& player) {
  const int last = player.State<Chests>().LastBox;
  return Row<DROnlinecollectionbox>(last == 0 ? 1 : Row<DROnlinecollectionbox>(last).SequenceNumber);
}

// Every chest holds the next of the items that turn into resources, and the chain stays in its first round.
NsTreasureChestState ChestState(Player& player) {
  Chests& chests = player.State<Chests>();
  if (chests.LastClaim == 0) chests.LastClaim = player.Now();
  std::vector<int> items;
  for (const DRSlgprop& item : Rows<DRSlgprop>()) {
    const EItemType type{item.Type};
    if (type >= EItemType::ItGetFish && type <= EItemType::ItGetIron) items.push_back(item.Id);
  }
  return NsTreasureChestState({.LastRewardTime = chests.LastClaim,
                               .RewardTimes = chests.Claims,
                               .LastRewardTableId = chests.LastBox,
                               .RoundNum = 1,
                               .RewardTableId = items.empty() ? 0 : items[chests.Claims % items.size()],
                               .RewardNum = NextBox(player).Num});
}

NsTreasureChestState ClaimChest(Player& player, const NcRewardTreasureChest& request) {
  const NsTreasureChestState state = ChestState(player);
  const DROnlinecollectionbox& box = NextBox(player);
  Require(request.TableId == box.Id, "That is not the next chest.");
  // The client cuts off the last fraction of a second.
  const float wait =
      static_cast<float>(box.PickUpTime) * Row<DROnlinecollectionboxnum>(state.RoundNum).OnlineCollectionBoxNum - 1;
  Require(DateTime(player.Now()) >= DateTime(state.LastRewardTime).AddSeconds(wait), "The chest is not ready.");
  AddItem(player, state.RewardTableId, state.RewardNum);
  player.State<Chests>() = {.LastClaim = player.Now(), .Claims = state.RewardTimes + 1, .LastBox = box.Id};
  return ChestState(player);
}

}  // namespace VELMORA_UNITY_ID

int64_t TicksAhead(Player& player) {
  const Calendar& calendar = player.State<Calendar>();
  return calendar.DaysAhead * kTicksPerDay + calendar.SecondsAhead * kTicksPerSecond;
}

DateTime Today(Player& player) { return DateTime(player.Now() + TicksAhead(player)); }

int64_t NextDayTurn(Player& player) { return Today(player).Date().AddDays(1).Ticks() - TicksAhead(player); }

void RegisterDaily(Realm& realm) {
  realm.Listen(SignTheVeteranIn);
  realm.On(ShowCalendar);
  realm.Schedule(NextDayTurn, TurnTheDay);
  realm.On([](Player& player, const NcSign& request) { return Sign(player, request.Id, false); });
  realm.On([](Player& player, const NcSignSupplement& request) { return Sign(player, request.Id, true); });
  realm.On(OpenBox);
  realm.On([](Player& player, const NcGetTreasureChestState&) { return ChestState(player); });
  realm.On(ClaimChest);
}

}  // namespace velmora::sandbox
