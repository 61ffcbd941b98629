#include "pve/screens/flow/PvePopDialog.h"

#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "pve/screens/common/ViewElements.h"

namespace velmora {

void PvePopDialog::Init(const Handle<SceneObject>& view) {
  m_View = view;
  view->SetActive(false);
  RcOf(view).Get<CommonButton>("Mask")->OnClick.Set(Action(this, &PvePopDialog::Hide));
  RcOf(view).Get<CommonButton>("Back")->OnClick.Set(Action(this, &PvePopDialog::Hide));
}

void PvePopDialog::Hide() {
  if (m_View) m_View->SetActive(false);
}

void PvePopDialog::Show(const ShownText& text, int count, const Confirm& confirm, const Action&) {
  ReferenceCollector& rc = RcOf(m_View);
  rc.Get("DecomposeAll")->SetActive(count > 1);
  rc.Get("DecomposeOne")->SetActive(count > 1);
  rc.Get("OnlyOne")->SetActive(count == 1);
  rc.Get<CommonButton>("DecomposeAll")->OnClick.Set(Action(this, [confirm, count] { confirm(count); }));
  rc.Get<CommonButton>("DecomposeOne")->OnClick.Set(Action(this, [confirm] { confirm(1); }));
  rc.Get<CommonButton>("OnlyOne")->OnClick.Set(Action(this, [confirm] { confirm(1); }));
  rc.Get<Text>("PopDialogDesc")->SetText(text);
  m_View->SetActive(true);
}

void PvePopDialog::UseInstance(const ShownText& text, int, const Confirm& confirm, const Action&) {
  ReferenceCollector& rc = RcOf(m_View);
  rc.Get("DecomposeAll")->SetActive(true);
  rc.Get("DecomposeOne")->SetActive(true);
  rc.Get("OnlyOne")->SetActive(false);
  rc.Get<CommonButton>("DecomposeAll")->OnClick.Set(Action(this, [this, confirm] {
    confirm(0);
    Hide();
  }));
  rc.Get<CommonButton>("DecomposeOne")->OnClick.Set(Action(this, &PvePopDialog::Hide));
  rc.Get<Text>("PopDialogDesc")->SetText(text);
  m_View->SetActive(true);
}

}  // namespace velmora
