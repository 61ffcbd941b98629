#pragma once

#include <string>

#include "base/Enum.h"
#include "engine/text/Markup.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/panels/CommonItemTips.h"

namespace velmora {

class RectTransform;
class Text;

// The box beside the finger that describes an item for as long as its cell is held down.
class CommonItemTipsFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  enum class ItemTableType { Invlid, DRSlgcurrency, DRSlgprop, DRMainhero, DRPart };

  struct TipsParameters {
    ShownText Title;
    ShownText Description;
    int StarNum = 0;
  };
  using Parameters = TipsParameters;
  static Parameters Sample();

  // Opens nothing for a missing row.
  static void OpenTipsUI(ItemTableType tableType, int tableId);
  static void OpenTipsUI(ShownText title, ShownText description, int starNum = 0);
  static void CloseTipsUI();

  // The centre of a box that reaches from the touch towards the middle of the area, above the finger if it fits.
  // Points are measured from the area's bottom-left corner.
  static Vector2 PlaceBox(Vector2 touch, Vector2 box, Vector2 area);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowStars(int count);
  void MoveToFinger();

  Handle<RectTransform> m_DetailsTrans;
  // Copies of "Star" under "StarParent": a star needs nothing but to be shown.
  ShortList<> m_Stars;
  CommonItemTipsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
