#pragma once

#include <map>
#include <vector>

#include "engine/text/Markup.h"
#include "models/admiral/AdmiralConfig.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/AdmiralConfig.h"

namespace velmora {

class AdmiralConfigPart;
class Attr;
class CommonButton;
class Image;

// One place of the flagship: the part worn there, the spare parts that fit it, and the chosen one's values, to put on
// or take off. Tabs switch between the six places.
class AdmiralConfigFormController : public UGuiFormController {
 public:
  using Parameters = Msg::EAdmiralPart;
  static Parameters Sample();
  // Without a part it opens on the bow.
  static constexpr bool kOpensEmpty = true;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The name of a place; empty for none.
  static Markup GetEAdmiralPartName(Msg::EAdmiralPart eType);

 private:
  using Self = AdmiralConfigFormController;

  void OnSwitchButton(Msg::EAdmiralPart target);
  void RefleshUI();
  void RefleshPartList();
  void ParkSelectFrame();
  void OnPartArrived(AdmiralConfigPart& cell);
  void OnSelectChange(AdmiralConfigPart& cell);
  void RefleshSelected();
  void ShowStars(int count);
  void BattlePowerCompare(const Ref<AdmiralConfig::Part>& equiped, const Ref<AdmiralConfig::Part>& select);
  void OnPutOnClick();
  void OnPutOffClick();
  void OnClickStrengthenButton();
  void GotoSmithy();
  Ref<AdmiralConfig::Part> Worn() const;

  Msg::EAdmiralPart m_Type{};
  Ref<AdmiralConfig::Part> m_PartData;
  Ref<AdmiralConfig::Part> m_defaultSelect;
  std::vector<Handle<AdmiralConfigPart>> m_PartList;
  Scope m_PartScope;
  Scope m_AttrScope;
  std::map<Msg::EAdmiralPart, Handle<CommonButton>> m_TabDic;
  ShortList<> m_Stars;
  AdmiralConfigView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
