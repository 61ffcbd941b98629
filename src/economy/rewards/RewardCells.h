// What the pop-ups that list what the player has received share.
#pragma once

#include <vector>

#include "base/Scope.h"
#include "data/LootResult.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIFormController.h"

namespace velmora {

// Fills `content` with the cells, for as long as `scope` lasts, and scrolls its list to the top.
void ShowRewardCellsFromTop(Scope& scope, const Handle<SceneObject>& content,
                            const std::vector<SlgBagPropNew::Param>& cells);

// A pop-up of what the player has received, opened with a list of LootResult: a cell for each in its template's
// "Content", from the top. `ItemsOnly` leaves out all but the items, as a box's list shows them.
template <class View, bool ItemsOnly>
class RewardListFormController : public UGuiFormController {
 public:
  using Parameters = std::vector<LootResult>;

  void OnInit(const UserData& userData, UIForm& form) override {
    UGuiFormController::OnInit(userData, form);
    m_View.Bind(RC());
  }

  void OnOpen(const UserData& userData) override {
    UGuiFormController::OnOpen(userData);
    const auto rewards = OpenedWith<Parameters>(userData);
    if (!rewards) return Close();
    std::vector<SlgBagPropNew::Param> cells;
    for (const LootResult& loot : *rewards) {
      if (!ItemsOnly || loot.GoodsType() == LootGoodsType::Slgprop) cells.push_back(SlgBagPropNew::Param::Of(loot));
    }
    ShowRewardCellsFromTop(WhileOpen(), m_View.Content.Object(), cells);
  }

 protected:
  View m_View;  // the elements of its template, bound once
};

}  // namespace velmora
