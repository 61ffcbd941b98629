#pragma once

#include <cstdint>
#include <string>

#include "base/ForeignText.h"
#include "messages/Chat.h"

namespace velmora {

// For the form Chat.
struct ChatParam {
  Msg::EChatChannelType m_Channel{};
  std::string m_Content;
  // The partner of a private talk.
  int64_t m_UserId = 0;
  ForeignText m_UserName;
};

}  // namespace velmora
