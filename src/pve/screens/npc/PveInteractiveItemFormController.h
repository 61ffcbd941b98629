#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/npc/PveInteractiveKinds.h"
#include "pve/screens/npc/PveInteractiveWidgets.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveInteractiveItem.h"

namespace velmora {

class CommonButton;
class Image;
class Text;

// A choice among cells that someone on the board offers: a trader's goods, the college's professions, the sea
// daughter's blessings or three places to search; or, from the battle's bonus button, the blessings bought so far.
// Every question ends with one answer to the run: the choice, or a refusal.
class PveInteractiveItemFormController : public UGuiFormController {
 public:
  using Parameters = PveInteractiveItemParam;
  static Parameters Sample();

  VELMORA_NESTED_ENUM(OperateType, CloseUI, OpenInfo, Handle);
  static constexpr int AttCount = PveInteractiveSeaDaughter::AttCount;
  static constexpr int m_ThreeChooseOneCount = PveInteractiveRummaging::m_ThreeChooseOneCount;
  static constexpr int kCoinOffersFrom = PveInteractiveStore::kCoinOffersFrom;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  void OnSelectedCellItem(int id);
  void OnOkBtn() { HanleByOpenType(OperateType::Handle, 0); }
  void OnLevelUpBtn() { HanleByOpenType(OperateType::Handle, 0); }
  void CloseUI();
  void CloseEvent() { HanleByOpenType(OperateType::CloseUI, 0); }

  pve::OpenInteractivePanelType Mode() const { return m_OpenType; }
  int Cells() const { return m_Cells.Count(); }
  const InteractiveAttAdditive& Bonuses() { return m_SeaDaughterKind.Widget(); }
  InteractiveCollege& College() { return m_CollegeKind.Widget(); }

 private:
  using Self = PveInteractiveItemFormController;

  void SetInteractiveInfo(const std::string& iconPath, const std::string& name, const std::string& desc);
  void SetHeader(int entityTableId);
  void FillCell(PveItemCell& cell, int index);
  void ShowKindCells(bool offers, std::optional<int> chosen);
  std::array<PveInteractiveKind*, 5> Kinds();
  void OnShowDetailInfomationObj();
  void HanleByOpenType(OperateType operate, int id);
  void BuySeccessClose() { Close(); }
  void HandlerClose();
  Delegate<void(int)> OnCell() { return Delegate<void(int)>(this, &Self::OnSelectedCellItem); }

  Handle<pve::Pve> m_Pve;
  // The kind of this opening, one of the five below, which answers for its cells and its choice.
  PveInteractiveKind* m_Kind = nullptr;
  PveInteractiveCollege m_CollegeKind;
  PveInteractiveStore m_StoreKind;
  PveInteractiveRummaging m_RummagingKind;
  PveInteractiveSeaDaughter m_SeaDaughterKind;
  // Made after the sea daughter, whose widget it shows.
  PveInteractiveBlessings m_BlessingsKind{m_SeaDaughterKind.Widget()};
  ShortList<PveItemCell> m_Cells;
  // The cells shown, in their order.
  std::vector<PveItemCell*> m_ShownCells;
  pve::OpenInteractivePanelType m_OpenType = pve::OpenInteractivePanelType::Normal;
  bool m_IsSelected = false;
  // The question of this opening has had its answer.
  bool m_Answered = false;
  PveInteractiveItemView m_View;  // the elements of the template
};

}  // namespace velmora
