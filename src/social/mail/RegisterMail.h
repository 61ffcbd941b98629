#pragma once

namespace velmora {

// Mail, letters and the battle, scout and collection reports.
void RegisterMail();
// Opens a mail when its body is at hand, and shows a folder's list as it arrives. Once the game layer's buses run.
void StartMail();

}  // namespace velmora
