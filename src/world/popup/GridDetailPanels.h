// What lies on a cell, in more detail than the pop-up's one line.
#pragma once

#include <optional>

#include "ui/UIEntityBase.h"
#include "views/world/GridDetailCollecterInfo.h"
#include "views/world/GridDetailMonsterInfo.h"
#include "views/world/GridDetailResourceInfo.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {

class CommonSwitchShow;
class CommonTimer;

class GridDetailResourceInfo : public UIEntityBase {
 public:
  using Param = GridDetailResourceParam;

  GridDetailResourceInfo() : UIEntityBase("GridDetailResourceInfo") {}

 protected:
  void Init() override { m_View.Bind(RC()); }
  void Setup(const UserData& userData) override;

 private:
  GridDetailResourceInfoView m_View;  // the elements of its template, bound once
};

class GridDetailMonsterInfo : public UIEntityBase {
 public:
  using Param = GridDetailMonsterParam;

  GridDetailMonsterInfo() : UIEntityBase("GridDetailMonsterInfo") {}

 protected:
  void Init() override { m_View.Bind(RC()); }
  void Setup(const UserData& userData) override;

 private:
  GridDetailMonsterInfoView m_View;  // the elements of its template, bound once
};

// A resource cell with the fleet that empties it. Only the player's own shows its progress.
class GridDetailCollecterInfo : public UIEntityBase {
 public:
  using Param = GridDetailCollecterParam;

  GridDetailCollecterInfo() : UIEntityBase("GridDetailCollecterInfo") {}

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void ShowCollector();
  void StartTimer();
  void UpdateResourceLast();
  void HideProgress();

  Param m_param;
  // The whole collection, in seconds.
  float m_uNeedTime = 0;
  Handle<CommonTimer> m_Timer;
  GridDetailCollecterInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
