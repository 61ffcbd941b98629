/*
 * Holds what the settings forms share: opening a form from each entry button, and building the
 * contact lines from the customer service table.
 */
#include "account/settings/SettingsMenu.h"

#include "account/FormParts.h"
#include "data/TableMgr.h"
#include "data/rows/DRContactcustomerservice.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ids/account/Settings.h"
#include "views/account/Account/ContactLine.h"

namespace velmora {

void BindSettingsEntries(const SettingsEntries& entries) {
  OpenOnClick(entries.Account, UIFormId::SettingAccount);
  OpenOnClick(entries.Langue, UIFormId::SettingLangue);
  OpenOnClick(entries.Setting, UIFormId::Setting);
  OpenOnClick(entries.Customer, UIFormId::Feedback);
}

// Nothing here removes earlier lines, so call it once for each content object, as
// SettingFormController does from OnInit.
void ListContacts(const Handle<SceneObject>& contactLine, const Handle<SceneObject>& content) {
  for (const auto& contact : TableMgr::Rows<DRContactcustomerservice>()) {
    ReferenceCollector& line = AddCell(contactLine, content);
    ContactLineView keys;
    keys.Bind(line);
    keys.LabContactWay->SetText(contact.Title.GetString() + contact.Content);
    // The address is copied into the handler, which therefore does not depend on the table row at
    // the time of the tap.
    keys.BtnCopy->OnClick.Add(&line, [address = contact.Content] { Input::SetClipboard(address); });
  }
}

}  // namespace velmora
