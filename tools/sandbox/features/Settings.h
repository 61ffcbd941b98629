#pragma once

#include <vector>

#include "messages/Notice.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;

// The game notices, as published.
struct Notices {
  std::vector<Msg::GMNoticeInfo> Published;
  VELMORA_SAVED(Published)
};

Msg::NsListGMNotice ListNotices(Player& player, const Msg::NcListGMNotice& = {});

}  // namespace velmora::sandbox
