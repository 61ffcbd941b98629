#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "city/training/CountPicker.h"
#include "engine/text/Markup.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "views/buildings/SLGProduceSoldier.h"

namespace velmora {

class CommonTab;
struct DRSoldier;
struct ResourceKind;
struct TrainingOrder;

// Orders soldiers. Its user data is the TechnologyAttributeType that unlocks the type to show first.
class SLGProduceSoldierFormController : public UGuiFormController {
 public:
  using Parameters = Msg::TechnologyAttributeType;
  static Parameters Sample();  // the musketeers' tab
  // Without a kind it opens on the first tab.
  static constexpr bool kOpensEmpty = true;

  static bool IsInProduce();
  static void OpenSoldierSpeedUpUI();
  // The tab that was shown last; EtNone before the first opening.
  static Msg::TechnologyAttributeType CurrentSelectType();
  // A task that counts trained soldiers of one type makes the next opening show that type, once it can be trained.
  static void PreferTabOfTask(int taskId);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = SLGProduceSoldierFormController;

  bool ShowTabs();
  // Empty for an attribute that unlocks no soldier type.
  Handle<CommonTab> GetCommonTabByType(Msg::TechnologyAttributeType unlock) const;
  void OnTabClick(Msg::TechnologyAttributeType unlock);
  void RefreshPanel();
  void SelectLevel();
  void ShowAttributes();
  void RefreshResource();
  void SetTimeAndDiamondNum();

  void OnClickProduce();
  void OnClickImmediately();
  void OnClickAdd(const ResourceKind& resource);

  TrainingOrder Order() const;
  void Show(const Handle<Text>& element, const ShownText& text);
  void Show(std::string_view key, const ShownText& text);
  void ShowIf(bool shown, const Handle<Text>& element, const std::string& text);

  Msg::ESoldierType m_CurrentSoldierType{};
  // The rows of the type, from level 1 up.
  std::vector<const DRSoldier*> m_CurrentSoldiers;
  // Empty while the type has no level that can be trained.
  Ptr<const DRSoldier> m_CurrentSelectSoldierData;
  CountPicker m_Level;
  CountPicker m_Number;
  SLGProduceSoldierView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
