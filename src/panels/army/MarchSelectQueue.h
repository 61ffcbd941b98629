#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "views/world/MarchSelectQueue.h"

namespace velmora {

class CommonTab;
class ReferenceCollector;
class Text;

// The fleet picker of the forms that send one out, on the template "MarchSelectQueue": a tab for each fleet, its ship,
// and four lines that the form may fill. It remembers its tab from one opening to the next.
class MarchSelectQueue : public Trackable {
 public:
  enum class EType { SlgMarch, LeagueMonsterFight, TradeKingFight };

  explicit MarchSelectQueue(const Handle<SceneObject>& go);

  void Init(EType type, Delegate<void(int staff)> selectAction);
  // Ends by selecting the current tab.
  void Refresh();
  // Makes that fleet's tab the current one at the next Refresh.
  void SetCurrent(int index) { m_CurSelectIndex = index; }
  void SetAttrDesc(const std::vector<Markup>& lines);
  int CurSelectIndex() const { return m_CurSelectIndex; }

 private:
  void OnTabSwitch(int index);
  void RefreshStaffInfo(int staffIndex);
  void OnLockTabClick(int index);
  void OnSaffInfoButtonClick();

  Handle<ReferenceCollector> m_Rc;
  std::vector<Handle<CommonTab>> m_TabList;
  std::vector<Handle<Text>> m_ArrtDescList;
  Delegate<void(int)> m_StaffSelectAction;
  EType m_MarchType = EType::SlgMarch;
  int m_CurSelectIndex = 0;
  MarchSelectQueueView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
