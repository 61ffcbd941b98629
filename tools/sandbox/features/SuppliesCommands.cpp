// What a journey sets the online players' money, items and soldiers to.
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// money MtDiamond 0
void SetMoney(Player& player, const Realm::Words& words) {
  const EMoneyType type = ParseEnum<EMoneyType>(words.at(0)).value_or(EMoneyType::MtNone);
  AddMoney(player, type, Parse<int64_t>(words.at(1)) - MoneyOf(player, type));
}

// item 1001 5
void SetItem(Player& player, const Realm::Words& words) {
  const int itemId = Row<DRSlgprop>(Parse<int>(words.at(0))).Id;
  AddItem(player, itemId, Parse<int>(words.at(1)) - ItemCount(player, itemId));
}

// soldiers 101 500 20: fit, then wounded
void SetSoldiers(Player& player, const Realm::Words& words) {
  PbUserSoldier& stock = SoldiersOf(player, Parse<int>(words.at(0)));
  stock.Garrison = Parse<int>(words.at(1));
  stock.Injuer = Parse<int>(words.at(2));
  PushSoldiers(player);
}

}  // namespace VELMORA_UNITY_ID

void RegisterSuppliesCommands(Realm& realm) {
  realm.Command("money", SetMoney);
  realm.Command("item", SetItem);
  realm.Command("soldiers", SetSoldiers);
}

}  // namespace velmora::sandbox
