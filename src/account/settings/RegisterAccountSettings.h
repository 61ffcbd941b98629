#pragma once

namespace velmora {

// The settings: sound, language, account, the chronicle, feedback and the console.
void RegisterAccountSettings();

}  // namespace velmora
