/*
 * Shows the goods held in Inventory as four cells, splitting a large holding over several of them.
 * OnInit builds the cells once from the template, and each opening refills them all through
 * ShowGoods, so nothing from an earlier opening remains. A cell keeps the good it shows, which its
 * info button passes to the detail form. GoWorld leaves for the world scene, closing this form and
 * the bag on the way.
 */
#include "heroes/admiral/AdmiralInventoryFormController.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"
#include "models/explore/Inventory.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "panels/SystemLock.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {

std::string AdmiralInventoryFormController::CityName(int cityId) {
  const auto city = CityManager::GetCity(cityId);
  return city ? city->Name : "";
}

AdmiralInventoryFormController::InventoryItem::InventoryItem(const Handle<SceneObject>& root) : Root(root) {
  AdmiralInventoryView::ItemTemplateView view;
  view.Bind(*Root->GetComponent<ReferenceCollector>());
  m_Icon = view.Icon;
  m_Count = view.Count;
  m_Name = view.Name;
  m_City = view.City;
  m_InfoBtn = view.InfoBtn.Object();
  // The handler is added once and reads Goods at the click, so Init only has to replace Goods. It
  // captures this, so a cell must keep its address; the list holds the cells by unique_ptr, and
  // growing it does not move them.
  m_InfoBtn->GetComponent<CommonButton>()->OnClick.Add(this, [this] {
    if (Goods) UIExtension::OpenUIForm(UIFormId::AdmiralInventoryInfo, *Goods);
  });
}

void AdmiralInventoryFormController::InventoryItem::Init(Ptr<const NpcExchangeGoods> goods, int amount) {
  Goods = goods;
  // Icon and info button are switched on every call, because the same cell may go from empty to
  // filled and back.
  m_Icon->Object().SetActive(static_cast<bool>(goods));
  m_InfoBtn->SetActive(static_cast<bool>(goods));
  if (!goods) {
    m_Name->SetText("");
    m_City->SetText(Localize("SlgbagUseItem_4") + Localize("ui.admiral.store.cell_empty"));
    m_Count->SetText("0/0");
    return;
  }
  Utility::SetSprite(m_Icon, AssetUtility::GetNpcExchangeIcon(goods->Avatar));
  m_Name->SetText(goods->Name);
  m_City->SetText(CityName(goods->HomeCity));
  m_Count->SetText(Format("{0}/{1}", amount, kCellSize));
}

AdmiralInventoryFormController::AdmiralInventoryFormController() = default;
AdmiralInventoryFormController::~AdmiralInventoryFormController() = default;

void AdmiralInventoryFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &AdmiralInventoryFormController::Close);
  m_View.Mask->OnClick.Add(this, &AdmiralInventoryFormController::Close);
  m_View.Fallback.Object()->SetActive(true);
  m_View.GoWorld->OnClick.Add(this, &AdmiralInventoryFormController::GoWorld);
  const auto first = m_View.ItemTemplate.Object();
  // The template object itself serves as the first cell, and only the other three are clones
  // placed under the same parent.
  items_.push_back(std::make_unique<InventoryItem>(first));
  while (items_.size() < kCells)
    items_.push_back(std::make_unique<InventoryItem>(first->Clone(m_View.Inventory.Object())));
}

void AdmiralInventoryFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  ShowGoods();
}

// A good of more than ten units takes several cells; what does not fit in the four is not shown.
void AdmiralInventoryFormController::ShowGoods() {
  m_View.Fallback.Object()->SetActive(true);
  // The next free cell is counted across all goods, so one good starts where the previous one
  // ended.
  int next = 0;
  for (const auto& [goodsId, held] : Inventory::Items()) {
    if (next >= kCells) break;
    int count = held;
    if (count < 1) continue;
    const auto goods = NpcExchangeGoodsManager::FindGoods(goodsId);
    while (count >= 1 && next < kCells) {
      // A holding of 25 fills three cells with 10, 10 and 5. With only two cells left it shows 10
      // and 10, and the loop ends on the cell limit.
      const int amount = std::min(count, kCellSize);
      items_[next]->Init(goods, amount);
      if (next == 0) m_View.Fallback.Object()->SetActive(false);
      count -= amount;
      ++next;
    }
  }
  // Cells that no good reached are emptied explicitly, or they would keep what the last opening
  // put there.
  for (; next < kCells; ++next) items_[next]->Init(nullptr, 0);
}

void AdmiralInventoryFormController::GoWorld() {
  // The lock is asked before anything closes, so a refused player still has this form and the bag
  // open.
  if (!SystemLock::IsMatch(ESystemLockType::OutCity, true)) return;
  UIExtension::CloseUIForm(UIFormId::SLGBag);
  UIExtension::CloseUIForm(UIFormId::AdmiralInventory);
  SceneManager::EnterWorld();
}

}  // namespace velmora
