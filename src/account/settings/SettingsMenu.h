#pragma once

namespace velmora {

class ReferenceCollector;

// The buttons for the account, the language, the settings and the contacts.
void BindSettingsEntries(ReferenceCollector& form);

// Fills "Content" with the ways to reach customer service, each with a button that copies its address.
void ListContacts(ReferenceCollector& form);

}  // namespace velmora
