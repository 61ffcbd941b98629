#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Markup.h"
#include "ui/UIEntityBase.h"

namespace velmora {

class Button;
class Image;
class Text;

// A list row of icon, quality, name, level, number and value, whose button calls back with the row. Pooled, or a view
// over a row that a form already holds, whose elements it takes from the row's view: the templates that show such a
// row hold different parts of these elements, and those that a view lacks are skipped.
//
//   UIEntityBase::Pop<ItemDisplay>(WhileOpen(), ItemDisplay::DisplayParam{.Id = id, .Name = name, .Callback = {...}},
//                                  {this, [this](ItemDisplay& row) { row.SetParent(m_List); }});
class ItemDisplay : public UIEntityBase {
 public:
  struct DisplayParam {
    int64_t Id = 0;
    // 0 or less leaves the background as it was.
    int Quality = 0;
    // An asset name; empty hides the icon.
    std::string Icon = {};
    ShownText Name = {};
    int Level = 0;
    int Num = 0;
    ShownText Value = {};
    Delegate<void(ItemDisplay&)> Callback = {};
  };

  ItemDisplay() : ItemDisplay(std::string("SmithyPartPrefab")) {}
  // Over a row of the caller's own template, with the view of the row's keys.
  template <class View>
  ItemDisplay(const Handle<SceneObject>& go, const View& view) : ItemDisplay(go) {
    Take(view);
  }

  // Empty shows nothing.
  virtual void SetData(const std::optional<DisplayParam>& param);
  virtual void SetName(const ShownText& name);
  virtual void SetLevel(int level);
  virtual void SetValue(const ShownText& value);
  virtual void SetNum(int num);
  virtual void SetIcon(const std::string& path);
  virtual void SetQuality(int grade);
  // In place of what the record's callback does.
  void SetCallback(const Delegate<void(ItemDisplay&)>& action);

  Handle<SceneObject> Go;
  std::optional<DisplayParam> Param;

 protected:
  explicit ItemDisplay(std::string prefabName) : UIEntityBase(std::move(prefabName)) {}
  // Over a row of the caller's own template, whose elements the derived class takes from its view.
  explicit ItemDisplay(const Handle<SceneObject>& go);

  void Init() override;
  void Setup(const UserData& userData) override;
  // Takes the elements of the pooled cell's template. A cell of another template binds its own view and takes that.
  virtual void CollectUI();

  // The elements of these that the view has (bg, icon, name, level, num, value, button); the others stay as they were.
  template <class View>
  void Take(const View& view) {
    if constexpr (requires { m_Bg = view.bg; }) m_Bg = view.bg;
    if constexpr (requires { m_Icon = view.icon; }) m_Icon = view.icon;
    if constexpr (requires { m_Name = view.name; }) m_Name = view.name;
    if constexpr (requires { m_Level = view.level; }) m_Level = view.level;
    if constexpr (requires { m_Num = view.num; }) m_Num = view.num;
    if constexpr (requires { m_Value = view.value; }) m_Value = view.value;
    if constexpr (requires { m_Button = view.button; }) m_Button = view.button;
  }

  Handle<ReferenceCollector> m_Refs;
  Handle<Image> m_Bg;
  Handle<Image> m_Icon;
  Handle<Text> m_Name;
  Handle<Text> m_Level;
  Handle<Text> m_Num;
  Handle<Text> m_Value;
  Handle<Button> m_Button;
};

using DisplayParam = ItemDisplay::DisplayParam;

}  // namespace velmora
