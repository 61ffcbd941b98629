#pragma once

#include <map>
#include <memory>

#include "messages/Forward.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "views/heroes/AdmiralMain.h"

namespace velmora {

class AdmiralBaseInfo;
class CommonButton;
class Image;

// The player's admiral: the base information, the flagship with a part at each of its six places, and the ways to the
// talents, the treasure and the attributes.
class AdmiralMainFormController : public UGuiFormController, public IGuideBase {
 public:
  AdmiralMainFormController();
  ~AdmiralMainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }

 private:
  using Self = AdmiralMainFormController;

  void UpdateEquiped(Msg::EAdmiralPart part);
  void RefleshPart();
  void OnBtnClick(Msg::EAdmiralPart part);
  void ShowShipStyle();
  void IsLock();

  std::unique_ptr<AdmiralBaseInfo> m_BaseInfo;
  std::map<Msg::EAdmiralPart, Handle<CommonButton>> m_Btns;
  std::map<Msg::EAdmiralPart, Handle<Image>> m_Bgs;
  std::map<Msg::EAdmiralPart, Handle<Image>> m_Icons;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  AdmiralMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
