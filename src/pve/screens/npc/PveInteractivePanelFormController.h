#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "pve/screens/npc/PveAttributeAward.h"
#include "pve/screens/npc/PveDetailRows.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveInteractivePanel.h"

namespace velmora {

class CommonButton;
class Image;
class Text;

// Someone on the board speaks and waits for an answer: up to four of them, or the sea daughter's blessings, or (from
// the battle's bonus button) only the blessings bought so far. Every question ends with one answer to the run.
class PveInteractivePanelFormController : public UGuiFormController {
 public:
  using Parameters = Ref<pve::InteractivePanelBehaviorParam>;
  static Parameters Sample();

  static constexpr int ButtonCount = 4;

  // The blessings bought so far, one row each, copied from a row template.
  class AdditiveInformation : public Trackable {
   public:
    void Init(const Handle<SceneObject>& section, const PveAdditiveInformationView& view);
    void OnShowAttributeItem(const OrderedMap<std::string, int>& dictionary);
    void ClearAttributeItemUI();
    int Rows() const { return m_AttributeItemList.Count(); }

   private:
    using Row = AttributeItem<PveAdditiveInformationView::AttributeItemView>;
    void FillAttributeItem(Row& item, int index);

    Handle<SceneObject> m_Obj;
    // The texts of the rows shown.
    std::vector<std::string> m_Lines;
    ShortList<Row> m_AttributeItemList;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { Back(); }

  void OnButtonClick(int buttonIndex);
  void Back();

  const PveAttributeAward& Award() const { return m_PveAttributeAward; }
  const AdditiveInformation& Bonuses() const { return m_PveAdditiveInformation; }

 private:
  using Self = PveInteractivePanelFormController;

  struct InteractiveButton {
    Handle<CommonButton> button;
    Handle<Text> text;
  };

  void SetObjOnShow(bool isVertical, bool isAward, bool isAdd, bool isGroup);
  void CloseInteractiveUI(int index);
  // Sends the run its answer unless this opening has given one.
  void Answer(bool success, int index);

  Handle<pve::Pve> m_Pve;
  std::array<InteractiveButton, ButtonCount> interactiveButtons;
  PveAttributeAward m_PveAttributeAward;
  AdditiveInformation m_PveAdditiveInformation;
  OrderedMap<std::string, int>* m_AdditiveDic = nullptr;
  pve::OpenInteractivePanelType m_OpenType = pve::OpenInteractivePanelType::Normal;
  bool m_Answered = false;
  PveInteractivePanelView m_View;  // the elements of the template
};

}  // namespace velmora
