#pragma once

#include <array>
#include <deque>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "pve/core/behaviours/OpenStoreBehavior.h"
#include "pve/screens/flow/PveItemInfoPop.h"
#include "ui/UIFormController.h"

namespace velmora {

class CommonButton;
class Image;
class Text;

// One of a merchant's goods: its picture, its stars, and its price or the mark that it is sold.
class PveStoreCellInfo : public Trackable {
 public:
  static constexpr int MaxStarNum = 5;

  void Init(const Handle<SceneObject>& object);
  void UpdateInfo(const pve::PveStoreItemInfo& storeItemInfo, const Action& call);
  void Disable() { m_Obj->SetActive(false); }

 private:
  struct Star {
    Handle<SceneObject> bg;
    Handle<SceneObject> star;
  };

  Handle<SceneObject> m_Obj;
  Handle<CommonButton> m_Button;
  Handle<SceneObject> m_BoughtRoot;
  Handle<SceneObject> m_CostRoot;
  Handle<Text> m_CostText;
  Handle<Image> m_Icon;
  Handle<Image> m_ItemIcon;
  Handle<SceneObject> m_ItemBg;
  Handle<SceneObject> m_ScrollBg;
  std::array<Star, MaxStarNum> m_Stars;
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
  int Cells() const { return static_cast<int>(m_StoreCellInfos.size()); }

 private:
  using Self = PveStorePanelFormController;

  void OnOpenStorePanel();
  void RefreshStoreGrid(const std::vector<pve::PveStoreItemInfo>& storeItemInfos,
                        const std::vector<pve::PveStoreItemInfo>& storeItemInfosByCoins);
  PveStoreCellInfo& CellAt(size_t index);
  void OpenItemInfoPopPanel(const pve::PveStoreItemInfo& storeItemInfo);

  Ref<pve::OpenStoreBehaviorParam> m_OpenStoreBehaviorParam;
  Handle<pve::Pve> m_Pve;
  // A deque: each cell's button holds on to its cell.
  std::deque<PveStoreCellInfo> m_StoreCellInfos;
  Handle<SceneObject> m_StoreCellTemplate;
  Handle<SceneObject> m_StoreCellGridRoot;
  PveItemInfoPop m_PveItemInfoPop;
  bool m_IsTip = false;
};

}  // namespace velmora
