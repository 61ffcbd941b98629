// The two kinds of button on the cell pop-up.
#pragma once

#include "engine/scene/Math.h"
#include "engine/text/Markup.h"
#include "ui/UIEntityBase.h"
#include "views/world/GridPopupLogicButton.h"
#include "views/world/GridPopupWidgetsButton.h"

namespace velmora {

// A medallion on the arc around the cell.
class GridPopupLogicButton : public UIEntityBase {
 public:
  struct Param {
    ShownText ButtonName;
    // One of the icons below.
    std::string logicButtonBGImg;
    Action ClilckAction;
    // For a button that points the way to a port.
    ShownText DistanceText = {};
    Quaternion ArrowRotate{};
  };

  static constexpr const char* ManorsDetail = "SlgBuildingView_698_Texture";
  static constexpr const char* CityBuff = "SlgBuildingView_703_Texture";
  static constexpr const char* EnterCity = "SlgBuildingView_699_Texture";
  static constexpr const char* UserInfo = "SlgBuildingView_697_Texture";
  static constexpr const char* Reinfore = "SlgBuildingView_694_Texture";
  static constexpr const char* Transport = "SlgBuildingView_693_Texture";
  static constexpr const char* BuildupAttack = "SlgBuildingView_692_Texture";
  static constexpr const char* Attack = "SlgBuildingView_695_Texture";
  static constexpr const char* MoveCity = "SlgBuildingView_700_Texture";
  static constexpr const char* Occupy = "SlgBuildingView_702_Texture";
  static constexpr const char* Defend = "SlgBuildingView_701_Texture";
  static constexpr const char* Grab = "SlgBuildingView_696_Texture";
  static constexpr const char* ShowArmy = "SlgBuildingView_687_Texture";
  static constexpr const char* Back = "SlgBuildingView_685_Texture";
  static constexpr const char* SpeedUp = "SlgBuildingView_707_Texture";
  static constexpr const char* Collect = "SlgBuildingView_686_Texture";
  static constexpr const char* ResourceDetail = "SlgBuildingView_689_Texture";
  static constexpr const char* Explore = "SlgBuildingView_690_Texture";
  static constexpr const char* ArmyExercise = "SlgBuildingView_704_Texture";
  static constexpr const char* ShowNpcCity = "SlgBuildingView_689_Texture";
  static constexpr const char* EnterNpcCity = "SlgBuildingView_706_Texture";
  static constexpr const char* CityRecommend = "SlgBuildingView_688_Texture";
  static constexpr const char* MonsterDetail = "SlgBuildingView_689_Texture";
  static constexpr const char* AbandonArea = "SlgBuildingView_691_Texture";
  static constexpr const char* Scout = "SlgBuildingView_850_Texture";

  GridPopupLogicButton() : UIEntityBase("GridPopupLogicButton") {}

  // Both keep the position, which may be set before the template has loaded.
  void SetLocalPosition(const Vector3& localPos);
  void SetParent(const Handle<SceneObject>& parent) override;
  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void OnClick();

  Param m_Param;
  Vector3 m_localPosition{};
  GridPopupLogicButtonView m_View;  // the elements of its template, bound once
};

// A small button beside the cell's position.
class GridPopupWidgetsButton : public UIEntityBase {
 public:
  struct Param {
    std::string ButtonIcon;
    Action ClilckAction;
  };

  static constexpr const char* ShareButton = "SlgBuildingView_964_Texture";
  static constexpr const char* FavouriteButton = "SlgBuildingView_963_Texture";

  GridPopupWidgetsButton() : UIEntityBase("GridPopupWidgetsButton") {}

  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void OnClick();

  Param m_Param;
  GridPopupWidgetsButtonView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
