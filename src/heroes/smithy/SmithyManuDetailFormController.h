#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "heroes/smithy/SmithyManuDetailParam.h"
#include "models/admiral/AdmiralConfig.h"
#include "ui/UIFormController.h"
#include "views/heroes/SmithyManuDetail.h"

namespace velmora {

class CommonButton;
class Image;
class Text;

// One part to forge: the material to build it from, what it costs, and the forging.
class SmithyManuDetailFormController : public UGuiFormController {
 public:
  using ManuDetailParam = velmora::ManuDetailParam;
  using Parameters = ManuDetailParam;
  static Parameters Sample() { return {.partId = 101, .desName = "Deck", .curNum = 2, .totalNum = 30}; }

  // A material to forge from.
  class ItemDisplay {
   public:
    // From the bound view of the slot: the form's slots are views of several types, each with some of these keys.
    template <class SlotView>
    ItemDisplay(const Handle<SceneObject>& go, const SlotView& view) : GO(go) {
      if constexpr (requires { view.bg; }) m_Bg = view.bg;
      if constexpr (requires { view.icon; }) m_Icon = view.icon;
      if constexpr (requires { view.value; }) m_Value = view.value;
      if constexpr (requires { view.button; }) m_Button = view.button;
    }
    void Show(int id, int bgIndex, const std::string& iconName, const std::string& name, const std::string& bgName,
              const Action& action);
    void SetValue(const ShownText& text);

    int id = 0;
    int BgIndex = 0;
    std::string IconName;
    std::string Name;
    std::string BgName;
    int Value = 0;
    Handle<SceneObject> GO;

   private:
    Handle<Image> m_Bg;
    Handle<Image> m_Icon;
    Handle<Text> m_Value;
    Handle<CommonButton> m_Button;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  int SelectedIndex() const { return m_SelectedIndex; }

 private:
  using Self = SmithyManuDetailFormController;

  void ShowUI(const ManuDetailParam& param);
  void UpdateMaterialNum();
  void SelectedButton(int index);
  void ManuFactureButtonClick();
  void ManufacturePartFinish(const AdmiralConfig::EAManufacturePartFinish& e);
  void ShowButtons(bool enough);
  Markup CountText() const;

  int m_PartId = 0;
  std::string m_DesName;
  int m_TotalNum = 0;
  int m_CostType = 0;
  int m_CostNum = 0;
  int m_MaterialNum = 0;
  std::vector<ItemDisplay> m_Items;
  int m_SelectedIndex = -1;
  int m_DefaultIndex = 0;
  std::optional<ItemDisplay> m_SelectedItem;
  SmithyManuDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
