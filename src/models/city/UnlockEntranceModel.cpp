/*
 * Notes a new entrance locally and reports it, while a known name is neither added nor sent again.
 * The server's list replaces the local one whole.
 */
#include "models/city/UnlockEntranceModel.h"

#include "base/Containers.h"
#include "messages/Guide.h"
#include "models/RequestLayer.h"

namespace velmora {

void UnlockEntranceModel::AddNewUnlockEntrance(const std::string& name) {
  if (Contains(unlockEntrances, name)) return;
  unlockEntrances.push_back(name);
  SendRequest(Msg::NcEntranceUnLock({.UnlockEntrances = {name}}));
}

void UnlockEntranceModel::On(const Msg::NsUnlockEntrances& message) { unlockEntrances = message.UnlockEntrances; }

}  // namespace velmora
