#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/UIFormController.h"
#include "views/heroes/SmithyCompose.h"

namespace velmora {

class Button;
class Image;
class Text;

// Composes the ship parts' materials from lesser ones: one at a time, or as many as the stock allows.
class SmithyComposeFormController : public UGuiFormController {
 public:
  // One material: a cell of the list, or one of the three that describe the selection.
  class ItemDisplay {
   public:
    // From the bound view of the cell: the form's cells are views of several types, each with some of these keys.
    template <class CellView>
    ItemDisplay(const Handle<SceneObject>& object, const CellView& view) : go(object) {
      if constexpr (requires { view.bg; }) m_Bg = view.bg;
      if constexpr (requires { view.icon; }) m_Icon = view.icon;
      if constexpr (requires { view.value; }) m_Value = view.value;
      if constexpr (requires { view.button; }) m_Button = view.button;
      if constexpr (requires { view.name; }) m_Name = view.name;
      if constexpr (requires { view.des; }) m_Des = view.des;
    }

    void SetData(int id, const std::string& iconName, int value, Action clickCallback);
    void SetBgName(const std::string& bg);
    void SetName(const std::string& name);
    void SetDes(const std::string& des);
    void SetValue(const std::string& text);

    int id = 0;
    Handle<SceneObject> go;
    std::string BgName;
    std::string IconName;
    int Value = 0;
    std::string Name;
    std::string Des;

   private:
    Handle<Image> m_Bg;
    Handle<Image> m_Icon;
    Handle<Text> m_Value;
    Handle<Button> m_Button;
    Handle<Text> m_Name;
    Handle<Text> m_Des;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  bool HasEnoughMaterial() const { return m_HasEnoughMaterial; }
  bool HasEnoughCurrency() const { return m_HasEnoughCurrency; }

 private:
  using Self = SmithyComposeFormController;

  void ShowUI();
  void SelectedButton(int index);
  void ComposeButtonClick() { Compose(false); }
  void AllComposeButtonClick() { Compose(true); }
  void Compose(bool all);
  void OnCompoundMaterialFinish() { RefreshMaterialCount(); }
  void RefreshMaterialCount();
  void ShowAllPrice(int64_t held, int materialNum, int costNum);
  Action SelectAt(int index);

  std::vector<ItemDisplay> m_Items;
  std::optional<ItemDisplay> m_SelectedItem;
  std::optional<ItemDisplay> m_TargetItem;
  std::optional<ItemDisplay> m_OriginalItem;
  int m_SelectedIndex = -1;
  bool m_HasEnoughMaterial = false;
  bool m_HasEnoughCurrency = false;
  SmithyComposeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
