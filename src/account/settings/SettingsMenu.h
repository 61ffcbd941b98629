#pragma once

#include "base/Trackable.h"

namespace velmora {

class Button;
class SceneObject;

// The buttons for the account, the language, the settings and the contacts, which two forms have.
struct SettingsEntries {
  Handle<Button> Account;
  Handle<Button> Langue;
  Handle<Button> Setting;
  Handle<Button> Customer;

  template <class View>
  static SettingsEntries Of(const View& view) {
    return {view.BtnAccount, view.BtnLangue, view.BtnSetting, view.BtnCustomer};
  }
};

void BindSettingsEntries(const SettingsEntries& entries);

// Fills the content with copies of the contact line, one for each way to reach customer service, each with a button
// that copies its address.
void ListContacts(const Handle<SceneObject>& contactLine, const Handle<SceneObject>& content);

}  // namespace velmora
