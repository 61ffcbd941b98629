/*
 * Runs two question panels that stay hidden until a form asks something. Init binds the elements,
 * hides the panel and wires the buttons, so it has to come before any other call. Asking stores an
 * action, which the confirming button runs and the cancelling one leaves alone.
 */
#include "panels/cells/QuestionPanels.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

void CostMoneyTips::Init(const Handle<SceneObject>& panel) {
  m_Rc = panel->GetComponent<ReferenceCollector>();
  m_View.Bind(*m_Rc);
  Hide();
  m_View.Bg->OnClick.Set(this, &CostMoneyTips::Hide);
  m_View.CancelBtn->OnClick.Set(this, &CostMoneyTips::Hide);
  m_View.OKBtn->OnClick.Set(this, &CostMoneyTips::Accept);
}

void CostMoneyTips::SetTipsInfo(int cost, int owned, const std::string& name, Action action) {
  m_Rc->Object().SetActive(true);
  m_Action = std::move(action);
  m_View.Desc->SetText(Localize("DungeonText40", cost, name));
  m_View.MoneyTip->SetText(Localize("DungeonText41", owned));
}

void CostMoneyTips::Accept() {
  if (!m_Action) return;
  // Hiding comes first, so that nothing of the panel is touched after the action, which may close
  // the form.
  Hide();
  m_Action();
}

void Tips::Init(const Handle<SceneObject>& panel) {
  m_Rc = panel->GetComponent<ReferenceCollector>();
  m_View.Bind(*m_Rc);
  Hide();
  m_View.CancelBtn->OnClick.Set(this, &Tips::Hide);
  m_View.Confirm->OnClick.Set(this, &Tips::Hide);
  m_View.DeleteBtn->OnClick.Set(this, &Tips::Delete);
}

void Tips::OnShowTip(bool isDelete, Action action, int count, const std::string& name) {
  m_Rc->Object().SetActive(true);
  for (const auto& part : {m_View.CancelBtn.Object(), m_View.DeleteBtn.Object(), m_View.TiteDelete.Object()})
    part->SetActive(isDelete);
  for (const auto& part : {m_View.Confirm.Object(), m_View.TiteExplain.Object()}) part->SetActive(!isDelete);
  // An explanation drops the action of an earlier question, so that Delete has nothing to run.
  m_Action = isDelete ? std::move(action) : nullptr;
  if (!isDelete) return;
  // A count of 1 names the sender; a count of 3 gives the number instead.
  m_View.Content->SetText(count < 2 ? Localize("MailPtoP04", name) : Localize("MailPtoP05", count));
}

void Tips::Delete() {
  if (!m_Action) return;
  m_Action();
  // The action may have taken the panel away, so the handle is tested before hiding.
  if (m_Rc) Hide();
}

}  // namespace velmora
