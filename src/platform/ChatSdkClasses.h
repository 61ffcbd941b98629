// The names under which a device defines its chat and voice SDK on the bridge.
#pragma once

#include <string_view>

namespace velmora::ChatSdkClasses {

inline constexpr std::string_view kManager = "velmora.chat.MsgSdkManager";
inline constexpr std::string_view kGlobalData = "velmora.chat.GlobalData";
inline constexpr std::string_view kMessage = "velmora.chat.OmMessage";
inline constexpr std::string_view kCustomBody = "velmora.chat.CustomBody";
inline constexpr std::string_view kTextBody = "velmora.chat.TextBody";
inline constexpr std::string_view kAudioBody = "velmora.chat.AudioBody";

// The game implements these.
inline constexpr char kMessageCallback[] = "velmora.chat.IMXMsgCallback";
inline constexpr char kAudioListener[] = "velmora.chat.AudioRecordListener";
inline constexpr char kVoipCallback[] = "velmora.chat.OmEngineCallback";

}  // namespace velmora::ChatSdkClasses
