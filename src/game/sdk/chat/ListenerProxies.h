// The game's listeners, dressed as objects that the chat and voice SDK can call. An empty listener hears nothing.
#pragma once

#include "game/sdk/chat/OmMessage.h"
#include "platform/NativeObject.h"

namespace velmora {

Ref<NativeObject> MsgJavaListener(Ref<IMXMsgCallback> listener);
Ref<NativeObject> AudioJavaListener(Ref<AudioRecordListener> listener);
Ref<NativeObject> VoipJavaCallBack(Ref<OmEngineCallback> callback);

}  // namespace velmora
