#pragma once

#include <map>
#include <string>
#include <vector>

#include "heroes/smithy/SmithyManuDetailParam.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/SmithyManufacture.h"

namespace velmora {

struct DRPartsown;

// The parts that the smithy can forge, one tab for each slot.
class SmithyManufactureFormController : public UGuiFormController {
 public:
  // The tab to start on.
  using Parameters = int;
  // The cannons' tab.
  static Parameters Sample() { return 2; }
  // Without a part it opens on the first.
  static constexpr bool kOpensEmpty = true;

  // One forgeable part.
  class ItemDisplay : public ListRow {
   public:
    explicit ItemDisplay(ListCell& cell);
    void SetData(const DRPartsown& row, bool unlocked, int unlockGroup, const Action& action);

   private:
    SmithyManufactureView::ItemView m_View;  // the elements of the row, bound once
  };

  SmithyManufactureFormController();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void SelectedButton(int index);
  void SelectedPart(const DRPartsown& row);
  int SelectedIndex() const { return m_SelectedIndex; }

 private:
  using Self = SmithyManufactureFormController;

  void CollectUnlockLevel();
  int GetPartUnlockCollege(int partId) const;
  void ShowPartList();
  void ShowPart(ItemDisplay& item, const DRPartsown& row);
  void ShowTab(int index, bool selected);
  void ManufacturePartFinish();

  std::vector<std::string> m_TabNames;
  int m_SelectedIndex = -1;
  std::vector<Msg::ERedDotId> m_RedDotIds;
  int m_Capacity = 0;
  ManuDetailParam m_DetailParam;
  // The copies of the tab pattern, in the bar's order.
  std::vector<SmithyManufactureView::ButtonView> m_Tabs;
  // The parts of the chosen slot that the smithy forges, from the lowest level up.
  std::vector<const DRPartsown*> m_Parts;
  ShortList<ItemDisplay> m_Items;
  std::optional<std::map<int, int>> m_UnlockColleges;
  SmithyManufactureView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
