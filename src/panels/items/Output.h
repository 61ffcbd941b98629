#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "views/panels/Output.h"

namespace velmora {

class CommonButton;
class Image;
class Text;

// One reward or drop over an object of its owner's template: an item's icon, or a hero's portrait in the frame of its
// grade for a hero item. Holding a finger on it shows the item's name.
class Output : public Trackable {
 public:
  void Init(const Handle<SceneObject>& go);
  // A row of Slgprop. An id without a row leaves the cell hidden.
  void SetSlgPropId(int id);
  void SetHeroInfo(const std::string& texture, int grade);
  void SetItemInfo(const std::string& texture);

  void OnShowItemTips();
  void OnHideItemTips();
  void OnShowHeroTips();
  void OnHideHeroTips();

 private:
  void ShowTips(bool show);

  Handle<SceneObject> m_Go;
  Handle<Image> m_ItemBg;
  Handle<CommonButton> m_HeroBtn;
  std::string m_Name;
  OutputView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
