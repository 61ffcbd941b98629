#include "account/settings/SettingsMenu.h"

#include "account/FormParts.h"
#include "data/TableMgr.h"
#include "data/rows/DRContactcustomerservice.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ids/account/Settings.h"

namespace velmora {

void BindSettingsEntries(ReferenceCollector& form) {
  OpenOnClick(form, "BtnAccount", UIFormId::SettingAccount);
  OpenOnClick(form, "BtnLangue", UIFormId::SettingLangue);
  OpenOnClick(form, "BtnSetting", UIFormId::Setting);
  OpenOnClick(form, "BtnCustomer", UIFormId::Feedback);
}

void ListContacts(ReferenceCollector& form) {
  for (const auto& contact : TableMgr::Rows<DRContactcustomerservice>()) {
    ReferenceCollector& line = AddCell(form.Get("ContactItem"), form.Get("Content"));
    line.Get<Text>("LabContactWay")->SetText(contact.Title.GetString() + contact.Content);
    line.Get<Button>("BtnCopy")->OnClick.Add(&line, [address = contact.Content] { Input::SetClipboard(address); });
  }
}

}  // namespace velmora
