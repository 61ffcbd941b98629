/*
 * Shows the heroes one pub may give, together with the pub's text. Opening hands over a pub row,
 * its fixed loot pack becomes a grid of cells, and a click on a cell leads to that hero's details.
 * The cells live in m_Pools, which is ended before each refill and again on closing.
 */
#include "economy/draw/LuckDrawPreviewFormController.h"

#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRPub.h"
#include "engine/ui/Text.h"
#include "models/heroes/HeroScreenParams.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {

LuckDrawPreviewFormController::Parameters LuckDrawPreviewFormController::Sample() {
  // Uses the pub row with id 1.
  return TableMgr::FindDataRow<DRPub>(1);
}

void LuckDrawPreviewFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void LuckDrawPreviewFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The default is a null row, so a missing argument and a null one both end in Close before
  // ShowInfo dereferences it.
  const auto row = OpenedWith(userData, Parameters());
  if (!row) return Close();
  ShowInfo(*row);
}

void LuckDrawPreviewFormController::ShowInfo(const DRPub& row) {
  m_Pools.End();
  m_View.LabDes->SetText(row.Dis);
  std::vector<SlgBagPropNew::Param> cells;
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(LootGoodsType::LootFix, row.Heropack)) {
    // Each cell reports its click to OnClickItem, which needs the Id set here.
    cells.push_back({.Id = loot.Id,
                     .ShowTips = false,
                     .ClilckAction = {this, &LuckDrawPreviewFormController::OnClickItem},
                     .GoodsType = loot.GoodsType()});
  }
  SlgBagPropNew::Fill(m_Pools, m_View.Content.Object(), cells);
}

void LuckDrawPreviewFormController::OnClickItem(SlgBagPropNew& cell) {
  // A cell without a param has no id to open.
  if (!cell.GetParam()) return;
  // The loot id is passed on as the hero id with no check of its type, so Heropack has to hold
  // heroes.
  UIExtension::OpenUIForm(UIFormId::HeroDetails, HeroDetailOpenParam{.HeroId = cell.GetParam()->Id,
                                                                     .OpenType = OpenHeroDetailType::HeroSelect,
                                                                     .Initialized = true});
}

void LuckDrawPreviewFormController::OnClose(const UserData& userData) {
  m_Pools.End();
  UGuiFormController::OnClose(userData);
}

}  // namespace velmora
