// Questions that a form asks on a panel of its own template.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/prefab/ReferenceCollector.h"
#include "views/panels/CostMoneyTips.h"
#include "views/panels/MailTips.h"

namespace velmora {

// Whether to pay for something in a dungeon. Its template is "CostMoneyTips".
class CostMoneyTips : public Trackable {
 public:
  void Init(const Handle<SceneObject>& panel);
  void SetTipsInfo(int cost, int owned, const std::string& name, Action action);

 private:
  void Hide() { m_Rc->Object().SetActive(false); }
  void Accept();

  Handle<ReferenceCollector> m_Rc;
  Action m_Action;
  CostMoneyTipsView m_View;  // the elements of its template, bound once
};

// Whether to delete letters, or else an explanation that the template holds. Its template is "MailTips".
class Tips : public Trackable {
 public:
  void Init(const Handle<SceneObject>& panel);
  // `name` is the sender of a single letter.
  void OnShowTip(bool isDelete, Action action, int count, const std::string& name);

 private:
  void Hide() { m_Rc->Object().SetActive(false); }
  void Delete();

  Handle<ReferenceCollector> m_Rc;
  Action m_Action;
  MailTipsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
