#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "heroes/college/CollegeTechUpgradeParam.h"
#include "heroes/college/UpgradeCollegeCondition.h"
#include "panels/params/CollegeTechAttributeStr.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/CollegeTechUpgrade.h"

namespace velmora {

class CommonTimer;
class GuideNodeMgr;
class Image;
class Text;
struct DRResearchattributes;
struct DRResearchtree;

// One research: what it grants and costs, what it waits for, and its start, speed-up and cancellation.
class CollegeTechUpgradeFormController : public UGuiFormController, public IGuideBase {
 public:
  using TechUpgradeParam = velmora::TechUpgradeParam;
  using Parameters = TechUpgradeParam;
  static Parameters Sample() { return {.Id = 105}; }

  // A line for an attribute that the research brings into force; the admiral's attributes show them too.
  using AttributeStr = CollegeTechAttributeStr;

  // A prerequisite or the special item, as its row shows it.
  struct Data {
    bool isAble = false;
    // The research of the form is running.
    bool isUpgrading = false;
    std::string des;
    std::string path;
    Action GoToBtnClickCallBack = {};
  };

  class TechCondition {
   public:
    TechCondition(const Handle<SceneObject>& go, const CollegeTechUpgradeView::techView& view);
    // The way to what is missing answers while `shown` lasts.
    void SetData(const Data& data, const Scope& shown);

    Handle<SceneObject> GO;

   private:
    ConditionRow m_Row;
    Handle<Image> m_icon;
  };

  // Whole seconds, after the player's research speed.
  static int CalculateUltimaUpgradeTime(int researchTime);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override;
  void OnGuideEnter(const std::string& evt) override;

  // What the start buttons check; for tests.
  bool IsMatch() const { return m_IsMatch; }
  bool IsMatchinMaterial() const { return m_IsMatchinMaterial; }
  bool IsMatchinDiamond() const { return m_IsMatchinDiamond; }

 private:
  using Self = CollegeTechUpgradeFormController;

  void AddEvents();
  void ShowUI(const std::optional<TechUpgradeParam>& param);
  void CreatAttrInfo(const DRResearchtree& row, bool finished);
  void CalculatePartDes(const DRResearchtree& row);
  void UpdateUpgradingUI();
  void RefreshUi();

  void UpgradeClick();
  void ImmediatelyUpgradeClick();
  void ReturnClick() { Close(); }
  void SpeedUpClick() { OpenSpeedUpCommon(); }
  void OpenSpeedUpCommon();
  void UpGradeCancelClick();
  void TechnologyUpgradeCancel();
  bool IsCollegeUpgrading() const;

  // The condition panel.
  void ShowConditions(const DRResearchtree& row);
  bool SetMaterialData(ConditionType conditionType, int count);
  bool ShowTechCondition(int techId);
  bool ShowSpecialPropCondition(int propId, int num);
  void RefreshUpgradeQueueCondition();
  void GoToTech(int techId);
  void GoToDungeon();

  void SetGuideDownTimer(int techId, float seconds);

  int m_Id = 0;
  std::optional<TechUpgradeParam> m_UserData;
  bool m_IsMatch = true;
  bool m_IsMatchinMaterial = false;
  bool m_IsMatchinDiamond = false;
  bool m_isUpgrading = false;
  std::map<ConditionType, std::unique_ptr<UpgradeCollegeCondition>> m_ResourcesConditionsDic;
  // The earlier research and the special item that the research needs, one line each.
  std::vector<Data> m_Conditions;
  ShortList<> m_ConditionList;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  CollegeTechUpgradeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
