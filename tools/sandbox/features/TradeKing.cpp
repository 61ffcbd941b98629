// The trade king: a voyage along seven ports, each with a boss to beat before its merchant trades and the next port
// opens. The score is the money made on the way; the voyage starts again each day.
#include "messages/TradeKing.h"

#include "base/DateTime.h"
#include "data/LootResult.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "data/rows/DRTradeofkingdifficulty.h"
#include "messages/Battle.h"
#include "sandbox/Feature.h"
#include "sandbox/Texts.h"

namespace velmora::sandbox {
// Runs the daily voyage on a saved Voyage that handlers fetch through VoyageOf, which starts a new
// one when the day is over. A port goes from unreached to reached, then to beaten by TradeFight,
// then to left by Leave, which opens the next port. Buy and Sell work only while a port is beaten
// and not yet left. They keep their own counts of goods, apart from the hold of the ordinary
// trade, but move the player's real gold.
inline namespace VELMORA_UNITY_ID {

constexpr int kPortsOfTheVoyage = 7;
constexpr int kDifficulty = 1;
constexpr int kRounds = 2;
// What a won fight brings: an item of the bag.
constexpr int kLootItem = 1002;
constexpr int kLootCount = 3;

// The amount held is Bought - Sold. Both only grow during a voyage, so selling goods does not make
// room under the merchant's retail limit.
struct Goods {
  int Bought = 0;
  int Sold = 0;
  VELMORA_SAVED(Bought, Sold)
};

// Ports and States run in parallel: States[i] belongs to Ports[i], so both must grow together.
// Trades is keyed by goods and not by port, which lets goods bought in one port be sold in
// another.
struct Voyage {
  int64_t Reset = 0;
  std::vector<int> Ports;
  std::vector<int> States;
  std::map<int, Goods> Trades;
  int Income = 0;
  int Expenses = 0;
  VELMORA_SAVED(Reset, Ports, States, Trades, Income, Expenses)
};

// Building the date from year, month and day drops the time of day, and adding a day carries over
// the month: 23:50 on the 31st gives 00:00 on the 1st.
int64_t NextMidnight(int64_t now) {
  const DateTime today(now);
  return DateTime(today.Year(), today.Month(), today.Day()).AddDays(1).Ticks();
}

// A voyage whose day is over starts again at the first port.
Voyage& VoyageOf(Player& player) {
  Voyage& voyage = player.State<Voyage>();
  // A player without a voyage has Reset 0 and falls through to a new one. So does a saved voyage
  // with another number of ports.
  if (voyage.Reset > player.Now() && std::ssize(voyage.Ports) == kPortsOfTheVoyage) return voyage;
  // Replaces the whole state, so unsold goods, income and expenses of the old day are gone.
  voyage = Voyage{.Reset = NextMidnight(player.Now())};
  for (const DRNpccity& city : Rows<DRNpccity>()) {
    if (std::ssize(voyage.Ports) == kPortsOfTheVoyage) break;
    voyage.Ports.push_back(city.Id);
    // The port is already in the list here, so a size of 1 means the first port, the only one open
    // at the start.
    voyage.States.push_back(voyage.Ports.size() == 1 ? EnumValue(ETradeCityState::Esreach)
                                                     : EnumValue(ETradeCityState::EsunReach));
  }
  return voyage;
}

// Returns a reference so that callers can move the port on to its next state.
int& StateOf(Voyage& voyage, int cityId) {
  const auto port = std::ranges::find(voyage.Ports, cityId);
  Require(port != voyage.Ports.end(), "That port is not on the voyage.");
  return voyage.States[static_cast<size_t>(port - voyage.Ports.begin())];
}

PbTradeData TradeData(const Voyage& voyage) {
  PbTradeData data({.TradeIncome = voyage.Income, .TradeExpenses = voyage.Expenses});
  for (const auto& [id, goods] : voyage.Trades) {
    data.TradeItemList.push_back(PbTradeItem({.GoodsId = id, .BuyCount = goods.Bought, .SellCount = goods.Sold}));
  }
  return data;
}

// The request carries nothing that is read; its default lets TradeFight send the same answer after
// a win.
NsTradeKingData Data(Player& player, const NcTradeKingData& = {}) {
  Voyage& voyage = VoyageOf(player);
  NsTradeKingData answer(
      {.TradeData = TradeData(voyage), .NextResetTicks = voyage.Reset, .CityDifficulty = kDifficulty});
  for (size_t i = 0; i < voyage.Ports.size(); ++i) {
    answer.CityStateList.push_back(
        PbTradeCity({.CityId = voyage.Ports[i], .CityState = static_cast<ETradeCityState>(voyage.States[i])}));
  }
  return answer;
}

// Refuses a port that has been left as well as one not yet beaten, since both have another state.
void RequireTrading(Voyage& voyage, int cityId) {
  Require(StateOf(voyage, cityId) == EnumValue(ETradeCityState::EsfightSucc), "Beat the port's boss first.");
}

// The port's merchant sells only its own goods, as many as the table's retail allows over the voyage.
NsTradeBuy Buy(Player& player, const NcTradeBuy& request) {
  Voyage& voyage = VoyageOf(player);
  RequireTrading(voyage, request.CityId);
  const DRNpccity& city = Row<DRNpccity>(request.CityId);
  int64_t price = 0;
  for (const PbTradeItem& item : request.BuyList) {
    Require(item.BuyCount > 0, "A purchase must be of one or more.");
    const bool sold =
        std::ranges::any_of(city.goodsInfo, [&](const auto& entry) { return entry.Goods == item.GoodsId; });
    Require(sold, "This merchant does not sell those goods.");
    const auto& goods = Row<DRNpcexchangeitem>(item.GoodsId);
    Require(voyage.Trades[item.GoodsId].Bought + item.BuyCount <= goods.RetailSum, "The merchant has not so many.");
    price += static_cast<int64_t>(goods.BuyPrice) * item.BuyCount;
  }
  // The list is checked and priced as a whole first, and the goods are counted only after the
  // charge.
  Charge(player, EMoneyType::MtGold, price);
  for (const PbTradeItem& item : request.BuyList) voyage.Trades[item.GoodsId].Bought += item.BuyCount;
  voyage.Expenses += static_cast<int>(price);
  return NsTradeBuy({.TradeData = TradeData(voyage)});
}

NsTradeSell Sell(Player& player, const NcTradeSell& request) {
  Voyage& voyage = VoyageOf(player);
  RequireTrading(voyage, request.CityId);
  int64_t revenue = 0;
  for (const PbTradeItem& item : request.SellList) {
    const Goods& held = voyage.Trades[item.GoodsId];
    Require(item.SellCount > 0 && held.Bought - held.Sold >= item.SellCount, "The hold has not so many.");
    const auto& goods = Row<DRNpcexchangeitem>(item.GoodsId);
    // Ids count from 1 and the list from 0; a port without an entry pays the buying price, as in
    // the ordinary trade.
    const auto price = ElementAt(goods.Sell, request.CityId - 1);
    revenue += static_cast<int64_t>(price ? *price : goods.BuyPrice) * item.SellCount;
  }
  AddMoney(player, EMoneyType::MtGold, revenue);
  for (const PbTradeItem& item : request.SellList) voyage.Trades[item.GoodsId].Sold += item.SellCount;
  voyage.Income += static_cast<int>(revenue);
  return NsTradeSell({.TradeData = TradeData(voyage)});
}

// The port's lord leads the boss's fleet under her own name, as the boss's card shows her.
PbArmy BossOf(int bossHero) {
  PbArmy boss({.HeadIconId = bossHero});
  const auto hero = FindRow<DRMainhero>(bossHero);
  // Without a row for the hero the boss keeps only the icon, with no hero and no name; the fight
  // still takes place.
  if (!hero) return boss;
  boss.Heros.push_back(PbHero({.TableId = bossHero}));
  if (const auto card = FindRow<DRAvatarcards>(hero->Avatarid)) boss.OwnerName = TextOf(card->Name);
  return boss;
}

// The boss's troops melt away in two rounds; the player's fleet loses a tenth.
PbBattle Fight(Player& player, const PbArmy& army, const DRTradeofkingdifficulty& difficulty, int bossHero) {
  // The result is set and not worked out: the player wins whatever army is sent, and the rounds
  // only illustrate it.
  PbBattle battle({.Defender = BossOf(bossHero), .Intruder = army, .Result = EFightResule::FrIntruderWin});
  battle.Intruder->OwnerId = player.Id();
  battle.Intruder->OwnerName = player.Info.UserName;
  // A reference into the battle, so the troops added below become part of the record.
  PbArmy& boss = battle.Defender.Mutable();
  for (const auto& troop : difficulty.soldier) {
    if (troop.SoldierId > 0 && troop.SoldierNum > 0)
      boss.Soldiers.push_back(PbSoldier({troop.SoldierId, troop.SoldierNum}));
  }
  for (int round = 0; round < kRounds; ++round) {
    // Whole division splits the losses: a troop of 100 loses 50 in each round, and one of 101 also
    // loses 50, which leaves 1.
    PbRound& bossLosses = battle.DefenderRounds.emplace_back();
    for (const PbSoldier& troop : boss.Soldiers)
      bossLosses.Soldiers.push_back(PbSoldier({troop.TableId, troop.Health / kRounds}));
    PbRound& losses = battle.IntruderRounds.emplace_back();
    for (const PbSoldier& sent : army.Soldiers) {
      // A twentieth in each of the two rounds makes the tenth: 1000 soldiers lose 50 and 50. Fewer
      // than 20 lose none. The losses stand in the record only; the player's stock of soldiers is
      // not changed here.
      losses.Soldiers.push_back(PbSoldier({sent.TableId, sent.Health / (10 * kRounds)}));
    }
  }
  return battle;
}

// The fight's record, and then the voyage with the port won.
void TradeFight(Player& player, const NcTradeFight& request) {
  Voyage& voyage = VoyageOf(player);
  int& state = StateOf(voyage, request.CityId);
  // Only a reached port can be fought for, so its loot is granted once in a voyage.
  Require(state == EnumValue(ETradeCityState::Esreach), "The port's boss is not to be fought now.");
  // A request without an army counts as an empty one and is refused for its lack of heroes.
  const PbArmy army = request.Army.OrDefault();
  Require(!army.Heros.empty(), "A fight needs a hero.");
  std::vector<int> supplied;
  for (const PbSoldier& soldier : army.Soldiers) {
    if (soldier.Health > 0) supplied.push_back(soldier.TableId);
  }
  Require(!supplied.empty(), "A fight needs soldiers.");
  const DRNpccity& city = Row<DRNpccity>(request.CityId);
  // The field may list several lords, and the first one leads: "12,15" gives 12. Text that is no
  // number gives 0.
  const auto lord = SplitViews(city.LordID, ',');
  const int bossHero = lord.empty() ? 0 : TryParse<int>(lord.front()).value_or(0);
  const PbBattle battle = Fight(player, army, Row<DRTradeofkingdifficulty>(kDifficulty), bossHero);

  // Set before Data is built below, so that the voyage sent after the record shows the port as
  // beaten.
  state = EnumValue(ETradeCityState::EsfightSucc);
  const PbLootResult loot({.Id = kLootItem, .Type = EnumValue(LootGoodsType::Slgprop), .Num = kLootCount});
  Grant(player, loot);
  player.Push(
      NsTradeFight({.CityId = request.CityId, .BattleData = battle, .Results = {loot}, .SupplyList = supplied}));
  player.Push(Data(player));
}

NsTradeLeaveCity Leave(Player& player, const NcTradeLeaveCity& request) {
  Voyage& voyage = VoyageOf(player);
  int& state = StateOf(voyage, request.CityId);
  Require(state == EnumValue(ETradeCityState::EsfightSucc), "Beat the port's boss before leaving it.");
  state = EnumValue(ETradeCityState::Esleave);
  const auto port = std::ranges::find(voyage.Ports, request.CityId) - voyage.Ports.begin();
  // The last port has none after it, so leaving it opens nothing more until the next voyage.
  if (port + 1 < std::ssize(voyage.Ports))
    voyage.States[static_cast<size_t>(port + 1)] = EnumValue(ETradeCityState::Esreach);
  return NsTradeLeaveCity({.CityId = request.CityId});
}

}  // namespace VELMORA_UNITY_ID

void RegisterTradeKing(Realm& realm) {
  // The plus turns the lambda into a plain function pointer, the kind of handler that the other
  // lines register.
  realm.On(+[](Player& player, const NcTradeKingData& request) { return Data(player, request); });
  realm.On(Buy);
  realm.On(Sell);
  realm.On(TradeFight);
  realm.On(Leave);
}

}  // namespace velmora::sandbox
