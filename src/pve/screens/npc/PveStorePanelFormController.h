#pragma once

#include <array>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "pve/screens/flow/PveItemInfoPop.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveStorePanel.h"

namespace velmora {

// One of a merchant's goods: its picture, its stars, and its price or the mark that it is sold. A tap on one not yet
// sold opens its detail.
class PveStoreCellInfo : public ListRow {
 public:
  static constexpr int MaxStarNum = 5;
  using OnTap = Delegate<void(const pve::PveStoreItemInfo&)>;

  explicit PveStoreCellInfo(ListCell& cell);
  void UpdateInfo(const pve::PveStoreItemInfo& storeItemInfo, OnTap onTap);

 private:
  void Tap();

  pve::PveStoreItemInfo m_Offer;
  OnTap m_OnTap;
  PveStorePanelView::PveStoreCellTemplateView m_View;  // the elements of the cell, bound once
};

// A merchant's goods on a grid, with the detail of one over them, where it is bought. A store that takes coins shows
// its better goods once enough has been spent in such stores.
class PveStorePanelFormController : public UGuiFormController {
 public:
  using Parameters = Ref<pve::OpenStoreBehaviorParam>;
  static Parameters Sample();

  static constexpr int kCoinOffersFrom = 300;
  static constexpr const char* kStoreCoinsKey = "NpcStoreAncientCoins";

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnEscape() override;

  void Back();
  int Cells() const { return m_StoreCells.Count(); }

 private:
  using Self = PveStorePanelFormController;

  void OnOpenStorePanel();
  void RefreshStoreGrid(const std::vector<pve::PveStoreItemInfo>& storeItemInfos,
                        const std::vector<pve::PveStoreItemInfo>& storeItemInfosByCoins);
  void FillCell(PveStoreCellInfo& cell, int index);
  void OpenItemInfoPopPanel(const pve::PveStoreItemInfo& storeItemInfo);

  Ref<pve::OpenStoreBehaviorParam> m_OpenStoreBehaviorParam;
  Handle<pve::Pve> m_Pve;
  // The goods shown, in the order of their cells.
  std::vector<pve::PveStoreItemInfo> m_ShownOffers;
  ShortList<PveStoreCellInfo> m_StoreCells;
  PveItemInfoPop m_PveItemInfoPop;
  bool m_IsTip = false;
  PveStorePanelView m_View;  // the elements of the template
};

}  // namespace velmora
