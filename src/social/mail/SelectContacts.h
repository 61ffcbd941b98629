#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "models/mail/MailScreenParams.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/TapBtn.h"
#include "views/social/SLGCreateMailLetter.h"

namespace velmora {

// A row of the contact picker: a name and a portrait.
class ContactsItem {
 public:
  explicit ContactsItem(ReferenceCollector& rc) { m_Keys.Bind(rc); }

  // Taps go to `callback` with the contact; the picker then marks the row.
  void RefreshUI(const LetterParameter& contact, Scope& whileShown, Delegate<void(const LetterParameter&)> callback);
  void SetSelectBg(bool selected);

 private:
  SLGCreateMailLetterView::SelectContactsView::ContactRowView m_Keys;  // the keys of its collector
};

// The panel of the letter form that picks a recipient among the alliance's members or the recent contacts.
class SelectContacts : public Trackable {
 public:
  using Callback = Delegate<void(const LetterParameter&)>;

  // Once, over the panel of the form's template.
  explicit SelectContacts(const Handle<SceneObject>& panel);

  // Shows the panel on the recent contacts.
  void Init(std::vector<LetterParameter> recentContacts, Callback callback);
  void CloseUI();

 private:
  void OnClickTapBtn(CantactType kind);
  void OnConfirm();
  void ClickContactItem(const LetterParameter& contact);
  void FillRow(ListCell& cell, int index);
  // Choose is lit only while a row of the shown tab is chosen, and an empty tab says why it is empty.
  void ShowChoice(CantactType kind);

  Handle<SceneObject> m_Panel;
  SLGCreateMailLetterView::SelectContactsView m_Keys;  // the keys of the panel's collector
  LoopList<> m_List;
  std::vector<LetterParameter> m_RecentContactsList;
  Callback m_Action;
  std::vector<std::pair<CantactType, Handle<SceneObject>>> m_ToggleBtns;
  std::map<CantactType, std::unique_ptr<LetterTapBtn>> m_TapBtns;
  // The rows of the shown tab.
  std::vector<LetterParameter> m_Contacts;
  CantactType m_ShownKind = CantactType::Recent;
  // The contact chosen last; it is kept when the panel closes.
  std::optional<LetterParameter> m_LetterParameter;
};

}  // namespace velmora
