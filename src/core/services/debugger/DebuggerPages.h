#pragma once

namespace velmora {

class DebuggerGui;
class DebuggerManager;

// The built-in pages, by the first part of their paths.
void RegisterInformationPages(DebuggerManager& debugger);
void RegisterProfilerPages(DebuggerManager& debugger);
void RegisterOtherPages(DebuggerManager& debugger);

// For a SimpleDebuggerWindow that a build may add. Choosing a language restarts the client.
void DrawChangeLanguageDebuggerWindow(DebuggerGui& gui);

}  // namespace velmora
