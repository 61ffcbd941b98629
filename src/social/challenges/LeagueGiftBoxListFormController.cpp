/*
 * Shows one entry for each row of the chest table and scrolls to the chest whose id the form was
 * opened with. The entries are cloned from a hidden pattern at the first opening and kept in
 * m_Items, so later openings only scroll. Items and table rows share one order, which lets a row's
 * position serve as the item's index.
 */
#include "social/challenges/LeagueGiftBoxListFormController.h"

#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRUniongift.h"
#include "data/rows/DRUniontreasurechest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "ui/UIExtension.h"

namespace velmora {

namespace {

constexpr const char* kLevel = "SlgBuildingNameGrade";
constexpr AssetUtility::Pattern<1> kQualityBorder{"Bg_CommonUI_QualityBg{0}"};

}  // namespace

void LeagueGiftBoxListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnReturn->OnClick.Add(this, &Self::Close);
  // The pattern is only a source for clones. Hidden here, it does not show as an extra chest, and
  // each clone has to be switched on by itself.
  m_View.BoxItem.Object()->SetActive(false);
}

void LeagueGiftBoxListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Without this test each opening would append the whole table to the grid again.
  if (m_Items.empty()) {
    for (const DRUniontreasurechest& chest : TableMgr::Rows<DRUniontreasurechest>()) {
      const auto item = m_View.BoxItem.Object()->Clone(m_View.GridBox.Object());
      item->SetActive(true);
      m_Items.push_back(item);
      LeagueGiftBoxListView::BoxItemView view;
      view.Bind(*item->GetOrAddComponent<ReferenceCollector>());
      Utility::SetSprite(view.Icon, AssetUtility::GetANewUiAsset(chest.TreasureChestIcon));
      view.LabLv->SetText(Localize(kLevel, chest.Id));
      view.LabName->SetText(chest.TreasureChestName);
      view.LabDes->SetText(chest.TreasureChestTxt);
    }
  }
  // The list starts at the player's chest; one that is not in the table puts it at the end.
  if (m_Items.empty()) return;
  // Falls back to 0 when the form is opened without an id.
  const int boxId = OpenedWith(userData, 0);
  const auto& chests = TableMgr::Rows<DRUniontreasurechest>();
  const auto current =
      std::ranges::find_if(chests, [boxId](const DRUniontreasurechest& each) { return each.Id == boxId; });
  // With five rows and the id in the third, the distance is 2. An unknown id gives 5, which is cut
  // to 4, the last item. The early return on an empty list keeps the subtraction from wrapping
  // around.
  const size_t at = std::min<size_t>(std::distance(chests.begin(), current), m_Items.size() - 1);
  const auto scroll = m_View.ScrollView;
  // The layout is brought up to date first, since entries cloned a moment ago have no settled
  // positions to scroll to.
  scroll->Content->UpdateLayout();
  scroll->Reveal(*m_Items[at]->GetComponent<RectTransform>());
}

}  // namespace velmora
