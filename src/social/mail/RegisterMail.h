#pragma once

namespace velmora {

// Mail, letters and the battle, scout and collection reports.
void RegisterMail();

}  // namespace velmora
