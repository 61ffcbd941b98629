/*
 * Turns the user data of three reward pop-ups into item cells. Each OnOpen reads its list, makes a
 * cell for each entry it wants to show, and hands the cells to ShowFromTop, which fills the
 * template's "Content" for as long as the form is open.
 */
#include "economy/rewards/RewardListForms.h"

#include "data/LootResult.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {
namespace {

using Cell = SlgBagPropNew::Param;
using LootList = std::vector<LootResult>;

void ShowFromTop(UGuiFormController& form, const std::vector<Cell>& cells) {
  // The scroll view is looked up from "Content" through its parents, so the template must keep
  // "Content" inside one.
  const auto content = form.RC().Get("Content");
  SlgBagPropNew::Fill(form.WhileOpen(), content, cells);
  content->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(1);
}

}  // namespace

void ItemGetFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<Button>("BtnOk")->OnClick.Add(this, &UGuiFormController::Close);
}

void ItemGetFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  std::vector<Cell> cells;
  // User data without such a list counts as an empty one: the form still opens, with no cells.
  for (const LootResult& loot : userData.GetOr(LootList())) cells.push_back(Cell::Of(loot));
  ShowFromTop(*this, cells);
}

void RandomBoxFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  for (const auto key : {"BG", "Confirm"}) RC().Get<Button>(key)->OnClick.Add(this, &UGuiFormController::Close);
}

void RandomBoxFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  std::vector<Cell> cells;
  for (const LootResult& loot : userData.GetOr(LootList())) {
    // Of the sample's two entries only the fish pass, so it shows one cell and no money.
    if (loot.GoodsType() == LootGoodsType::Slgprop) cells.push_back(Cell::Of(loot));
  }
  ShowFromTop(*this, cells);
}

void RewardShowFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = userData.GetOr(Parameters());
  // The mark is set on the cell just added, as emplace_back returns a reference to it.
  std::vector<Cell> cells;
  // A currency or a hero in the list shows as what it is, not as the item that happens to have its number.
  for (const LootResult& loot : parameters.LootList) cells.emplace_back(Cell::Of(loot)).New = loot.New;
  ShowFromTop(*this, cells);
}

ItemGetFormController::Parameters ItemGetFormController::Sample() { return RandomBoxFormController::Sample(); }

RandomBoxFormController::Parameters RandomBoxFormController::Sample() {
  // A crate of fish and some money.
  return {{1002, EnumValue(LootGoodsType::Slgprop), 3}, {4, EnumValue(LootGoodsType::Money), 12500}};
}

RewardShowFormController::Parameters RewardShowFormController::Sample() {
  return RewardShowParameters{RandomBoxFormController::Sample()};
}

}  // namespace velmora
