#pragma once

#include <string>

#include "game/sdk/chat/OmMessage.h"
#include "platform/NativeObject.h"

namespace velmora {

struct GlobalData {
  static void initialize(const Ref<NativeObject>& context, int appId);
};

// The manager of the device's chat and voice SDK. Listeners are called on whichever thread the SDK chooses.
class MsgSdkManager {
 public:
  static constexpr int CHANNEL_USER = 1;
  static constexpr int CHANNEL_ROOM = 2;
  static constexpr int CHANNEL_GROUP = 3;

  static constexpr int BODY_TYPE_CUSTOM = 0;
  static constexpr int BODY_TYPE_TEXT = 1;
  static constexpr int BODY_TYPE_AUDIO = 2;
  static constexpr int BODY_TYPE_VIDEO = 3;

  explicit MsgSdkManager(const Ref<NativeObject>& context);

  // Logs in. Only `pId` may be empty; otherwise the listener hears of the failure at once.
  bool init(const std::string& gUid, const std::string& pSkey, const std::string& appId, const std::string& b2Token,
            const std::string& pId, const Ref<IMXMsgCallback>& listener);
  // A video cannot be sent.
  void sendMessage(int channel, const OmMessage& message, int timeout);
  bool syncGroupMessage(const std::string& groupId);
  bool setSyncLimit(int limit);
  bool pullOldUserMessage(int64_t msgSeq, int limit);
  bool pullOldGroupMessage(const std::string& groupId, int64_t msgSeq, int limit);
  bool destroy() { return m_Manager->Call("destroy").Bool(); }
  std::string getVersion(const Ref<NativeObject>& context) { return m_Manager->Call("getVersion", context).Text(); }
  // The SDK spells it so.
  void setBackGround(bool flag) { m_Manager->Call("setBackGroud", flag); }

  // Voice messages.
  void audioMsgSdkInit(const Ref<AudioRecordListener>& listener, const Ref<NativeObject>& context);
  void startRecord() { m_Manager->Call("startRecord"); }
  void stopRecord() { m_Manager->Call("stopRecord"); }
  void playVoiceWithUrl(const std::string& urlSaved);
  void stopPlayVoice() { m_Manager->Call("stopPlayVoice"); }
  void setSpeakerphoneOn(bool on) { m_Manager->Call("setSpeakerphoneOn", on); }

  // Voice conferences.
  void voipMsgSdkInit(const Ref<OmEngineCallback>& callback, const Ref<NativeObject>& context);
  void enterConference(int64_t conferenceId, int64_t /*uid*/) { m_Manager->Call("enterConference", conferenceId); }
  void exitConference() { m_Manager->Call("exitConference"); }
  void muteUser(const std::string& gUid, bool muted);
  void enableAudioVolumeIndication(int interval, int smooth);
  void startAudio() { m_Manager->Call("startAudio"); }
  void stopAudio() { m_Manager->Call("stopAudio"); }
  void openMic() { m_Manager->Call("openMic"); }
  void closeMic() { m_Manager->Call("closeMic"); }

 private:
  Ref<NativeObject> m_Manager;
  // The proxies that the SDK calls back through.
  Ref<NativeObject> m_MsgListener;
  Ref<NativeObject> m_AudioListener;
};

}  // namespace velmora
