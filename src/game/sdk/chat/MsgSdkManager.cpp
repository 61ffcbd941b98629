/*
 * Forwards the game's chat and voice calls to the SDK's own manager object, calling its methods by
 * name through the native bridge. The constructor creates that object, and the other methods of
 * MsgSdkManager send their calls to it. Outgoing messages are rebuilt as native objects, body
 * first and then the envelope around it. Events come back through proxies that wrap the game's
 * listeners, so a listener must be handed over by its init call before it can hear anything.
 */
#include "game/sdk/chat/MsgSdkManager.h"

#include "base/Log.h"
#include "game/sdk/chat/ListenerProxies.h"
#include "platform/ChatSdkClasses.h"
#include "platform/NativeBridge.h"

namespace velmora {
namespace {

// The line goes in as an argument and not as the pattern, so braces inside a url or an id are not
// read as placeholders.
void Trace(std::string_view line) { Console::Write(Console::Kind::Plain, "{0}", line); }

// Empty when the message's type of body cannot be sent.
Ref<NativeObject> ToNativeBody(const OmMessage& message) {
  const NativeBridge& bridge = NativeBridge::Instance();
  Ref<NativeObject> body;
  // bodyType picks the branch, and std::get then demands the matching alternative. A message with
  // bodyType 1 that holds an AudioBody throws std::bad_variant_access, so whoever fills an
  // OmMessage must set the two together.
  if (message.bodyType == MsgSdkManager::BODY_TYPE_CUSTOM) {
    body = bridge.New(ChatSdkClasses::kCustomBody);
    body->Call("setData", std::get<CustomBody>(message.body).byteData);
  } else if (message.bodyType == MsgSdkManager::BODY_TYPE_TEXT) {
    const auto& text = std::get<TextBody>(message.body);
    body = bridge.New(ChatSdkClasses::kTextBody);
    body->Call("setText", text.text);
    body->Call("setContent", text.content);
  } else if (message.bodyType == MsgSdkManager::BODY_TYPE_AUDIO) {
    const auto& audio = std::get<AudioBody>(message.body);
    body = bridge.New(ChatSdkClasses::kAudioBody);
    body->Call("setUrl", audio.url);
    body->Call("setLength", audio.length);
    body->Call("setContent", audio.content);
  }
  return body;
}

}  // namespace

// Called on the SDK's class and not on an instance, so it needs no MsgSdkManager.
void GlobalData::initialize(const Ref<NativeObject>& context, int appId) {
  NativeBridge::Instance().Class(ChatSdkClasses::kGlobalData)->Call("initialize", context, appId);
}

MsgSdkManager::MsgSdkManager(const Ref<NativeObject>& context)
    : m_Manager(NativeBridge::Instance().New(ChatSdkClasses::kManager, context)) {}

bool MsgSdkManager::init(const std::string& gUid, const std::string& pSkey, const std::string& appId,
                         const std::string& b2Token, const std::string& pId, const Ref<IMXMsgCallback>& listener) {
  // Checked before anything native is touched, so a refused login leaves an earlier m_MsgListener
  // in place. The listener is called on the caller's thread, before init returns, and may be null
  // here.
  if (gUid.empty() || pSkey.empty() || appId.empty() || b2Token.empty()) {
    if (listener) listener->onInitResult({.retCode = -1, .retMsg = "wrong params"});
    return false;
  }
  m_MsgListener = MsgJavaListener(listener);
  return m_Manager->Call("init", gUid, pSkey, appId, b2Token, pId, m_MsgListener).Bool();
}

void MsgSdkManager::sendMessage(int channel, const OmMessage& message, int timeout) {
  const Ref<NativeObject> body = ToNativeBody(message);
  // Reached with BODY_TYPE_VIDEO (3) or an unknown number. Only the trace tells of it: no listener
  // is called and nothing goes to the SDK.
  if (!body) return Trace("send message faied because of bodyType can not match");

  const Ref<NativeObject> native = NativeBridge::Instance().New(ChatSdkClasses::kMessage);
  native->Set("msgId", message.msgId);
  native->Set("msgSeq", message.msgSeq);
  native->Set("sendTime", message.sentTime);
  native->Set("from", message.from);
  native->Set("to", message.to);
  native->Call("setBody", body);
  native->Set("bodyType", message.bodyType);
  m_Manager->Call("sendMessage", channel, native, timeout);
}

bool MsgSdkManager::syncGroupMessage(const std::string& groupId) {
  Trace("syncGroupMessage");
  return m_Manager->Call("syncGroupMessage", groupId).Bool();
}

bool MsgSdkManager::setSyncLimit(int limit) {
  Trace("setSyncLimit");
  return m_Manager->Call("setSyncLimit", limit).Bool();
}

// The result is only the SDK's answer to the request. The messages themselves come later or
// separately, through IMXMsgCallback::onReceiveOldUserMessage.
bool MsgSdkManager::pullOldUserMessage(int64_t msgSeq, int limit) {
  Trace(Format("pullOldUserMessage msgSeq: {0} limit: {1}", msgSeq, limit));
  return m_Manager->Call("pullOldUserMessage", msgSeq, limit).Bool();
}

bool MsgSdkManager::pullOldGroupMessage(const std::string& groupId, int64_t msgSeq, int limit) {
  Trace(Format("pullOldGroupMessage groupId: {0} msgSeq: {1} limit: {2}", groupId, msgSeq, limit));
  return m_Manager->Call("pullOldGroupMessage", groupId, msgSeq, limit).Bool();
}

// A second call replaces the proxy held in m_AudioListener. The native method takes the context
// first, the reverse of this signature.
void MsgSdkManager::audioMsgSdkInit(const Ref<AudioRecordListener>& listener, const Ref<NativeObject>& context) {
  m_AudioListener = AudioJavaListener(listener);
  m_Manager->Call("audioMsgSdkInit", context, m_AudioListener);
}

void MsgSdkManager::playVoiceWithUrl(const std::string& urlSaved) {
  if (urlSaved.empty()) return Trace("url is null");
  Trace("playVoiceWithUrl:" + urlSaved);
  m_Manager->Call("playVoiceWithUrl", urlSaved);
}

// Here the native method takes the proxy before the context, unlike audioMsgSdkInit. The methods
// are found by name at run time, so keep the order of arguments as it stands.
void MsgSdkManager::voipMsgSdkInit(const Ref<OmEngineCallback>& callback, const Ref<NativeObject>& context) {
  m_Manager->Call("voipMsgSdkInit", VoipJavaCallBack(callback), context);
}

void MsgSdkManager::muteUser(const std::string& gUid, bool muted) {
  Trace("muteUser");
  m_Manager->Call("muteUser", gUid, muted);
}

void MsgSdkManager::enableAudioVolumeIndication(int interval, int smooth) {
  Trace("enableAudioVolumeIndication");
  m_Manager->Call("enableAudioVolumeIndication", interval, smooth);
}

}  // namespace velmora
