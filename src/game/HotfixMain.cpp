#include "game/HotfixMain.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct LocatorState {
  Handle<BuildingEntryMgr> BuildingEntries;
  bool IsCanEscape = false;
};

}  // namespace

Handle<BuildingEntryMgr>& HotfixMain::BuildingEntryMgr() { return AppStatic<LocatorState>().BuildingEntries; }

bool HotfixMain::IsCanEscape() { return AppStatic<LocatorState>().IsCanEscape; }
void HotfixMain::SetIsCanEscape(bool canEscape) { AppStatic<LocatorState>().IsCanEscape = canEscape; }

}  // namespace velmora
