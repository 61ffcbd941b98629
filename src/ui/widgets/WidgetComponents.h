#pragma once

namespace velmora {

// Lets templates name the widgets of this folder. docs/widgets.md lists them.
void RegisterWidgetComponents();

}  // namespace velmora
